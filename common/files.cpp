/*
 * Whole-file I/O over POSIX calls. A write goes to a per-process temporary beside the target,
 * which is fsynced, closed and renamed over the target before the folder is synced.
 * writeFilesAtomic stages every file first and keeps each old target under a second name. It then
 * renames one by one, putting back the already replaced targets when a rename fails.
 * AtomicFileWriter does the same for one file written in pieces. Line, case-insensitive lookup and
 * path helpers sit on top.
 */
#include "files.h"

#include "error.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace wolf {

namespace {

std::string systemReason()
{
    // Reads errno, so call it right after the failing call, before anything else can change it.
    return std::strerror(errno);
}

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    // Compares byte by byte after tolower; the unsigned char cast keeps bytes above 0x7F from
    // being negative arguments.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A name beside `path` for this process alone: two instances handing the
// same exchange file to each other must not stage it under one name.
fs::path besideForThisProcess(const fs::path& path, const char* suffix)
{
    fs::path temp = path;
    // Appends the suffix and the process id: GAME.WL6 in process 4711 stages as GAME.WL6.tmp~4711.
    temp += suffix + std::to_string(::getpid());
    return temp;
}

fs::path temporaryBeside(const fs::path& path)
{
    return besideForThisProcess(path, ".tmp~");
}

// Writes all of `data` to `fd`; false with errno set when that fails.
bool writeAll(int fd, std::span<const std::uint8_t> data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        // A write interrupted by a signal is tried again; any other error, and a write of zero
        // bytes, end the loop with false.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

int openForWriting(const fs::path& temp, const fs::path& target)
{
    // O_TRUNC empties any leftover file of the same name; O_CLOEXEC keeps the descriptor out of
    // spawned children.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw FileError(target, "cannot open for writing: " + systemReason());
    }
    return fd;
}

// Flushes `fd` to the disk and closes it, so the rename that follows never
// exposes a file whose contents are still in the cache. `written` says
// whether the writes before succeeded; on any failure `temp` is removed.
void finishDurably(int fd, bool written, const fs::path& temp, const fs::path& target)
{
    // The first failure's errno is captured before close can overwrite it; close runs in every
    // case, so the descriptor is released either way.
    bool ok = written && ::fsync(fd) == 0;
    const std::string reason = ok ? std::string() : systemReason();
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        removeFileQuietly(temp);
        throw FileError(target, "write failed: " + (reason.empty() ? systemReason() : reason));
    }
}

void writeDurably(const fs::path& temp, const fs::path& target, std::span<const std::uint8_t> data)
{
    const int fd = openForWriting(temp, target);
    finishDurably(fd, writeAll(fd, data), temp, target);
}

// A second name for the target's current contents ("" when there is no
// target yet): a hard link, or a copy where the file system has no links.
fs::path keepOldContents(const fs::path& target)
{
    if (!fileExists(target)) {
        return {};
    }
    const fs::path old = besideForThisProcess(target, ".old~");
    removeFileQuietly(old);
    std::error_code error;
    // A hard link keeps the old contents without copying them: after the rename, the second name
    // still reaches the replaced file's data.
    fs::create_hard_link(target, old, error);
    if (error) {
        fs::copy_file(target, old, fs::copy_options::overwrite_existing, error);
    }
    if (error) {
        throw FileError(target, "cannot keep the old contents while replacing the file: " + error.message());
    }
    return old;
}

void putBack(const fs::path& old, const fs::path& target)
{
    std::error_code ignored;
    // An empty old path means the target did not exist before, so taking the rename back removes
    // the target.
    if (old.empty()) {
        fs::remove(target, ignored);
    } else {
        fs::rename(old, target, ignored);
    }
}

void syncFolder(const fs::path& folder)
{
    // Syncing the folder makes the renames themselves durable; an empty folder means the current
    // one, and a folder that cannot be opened is skipped.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

Bytes readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileError(path, "cannot open for reading: " + systemReason());
    }
    // Read in blocks: game files run to megabytes, and a byte-by-byte
    // iterator costs more than the parsing that follows.
    Bytes data;
    std::array<char, 65536> block{};
    // The loop runs once more for the last partial block: read fails at end of file, but gcount
    // still holds the bytes it got.
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
        data.insert(data.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(in.gcount()));
    }
    // Uses bad() rather than fail(), because fail is also set by the normal end of file.
    if (in.bad()) {
        throw FileError(path, "read failed: " + systemReason());
    }
    return data;
}

void writeFileAtomic(const fs::path& path, std::span<const std::uint8_t> data)
{
    writeFilesAtomic({{path, Bytes(data.begin(), data.end())}});
}

void writeFilesAtomic(const std::vector<FileContents>& files)
{
    std::vector<fs::path> staged;
    try {
        for (const FileContents& file : files) {
            // Each temporary is recorded before it is written, so a failing write is removed by
            // the catch as well; removing one that never came to exist does nothing.
            staged.push_back(temporaryBeside(file.path));
            writeDurably(staged.back(), file.path, file.data);
        }
    } catch (const FileError&) {
        for (const fs::path& temp : staged) {
            removeFileQuietly(temp);
        }
        throw;
    }
    // Each target's old contents stay reachable under a second name until
    // every rename has succeeded, so a failing rename can put them back.
    std::vector<fs::path> kept;
    try {
        for (const FileContents& file : files) {
            // Second names are taken only after every temporary is complete, so a failed write
            // never touches the targets.
            kept.push_back(keepOldContents(file.path));
        }
    } catch (const FileError&) {
        for (const fs::path& path : staged) {
            removeFileQuietly(path);
        }
        for (const fs::path& old : kept) {
            removeFileQuietly(old);
        }
        throw;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code error;
        fs::rename(staged[i], files[i].path, error);
        if (error) {
            // Targets 0 to i-1 already hold new contents and get their old ones back; temporaries
            // i onward were never renamed.
            for (std::size_t j = 0; j < i; ++j) {
                putBack(kept[j], files[j].path);
            }
            for (std::size_t j = i; j < files.size(); ++j) {
                removeFileQuietly(staged[j]);
            }
            for (const fs::path& old : kept) {
                removeFileQuietly(old);
            }
            throw FileError(files[i].path, "cannot replace the file: " + error.message());
        }
    }
    for (const fs::path& old : kept) {
        removeFileQuietly(old);
    }
    if (!files.empty()) {
        syncFolder(folderOf(files.front().path));
    }
}

void copyFileAtomic(const fs::path& source, const fs::path& target)
{
    const Bytes data = readFile(source);
    writeFileAtomic(target, data);
}

// Opens the temporary in the constructor, so a writer holds a descriptor until commit; the
// initialisers rely on path_ being declared before temp_ and fd_.
AtomicFileWriter::AtomicFileWriter(fs::path path)
    : path_(std::move(path))
    , temp_(temporaryBeside(path_))
    , fd_(openForWriting(temp_, path_))
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    // fd_ is -1 after commit, so only an uncommitted writer closes and removes its temporary.
    if (fd_ >= 0) {
        ::close(fd_);
        removeFileQuietly(temp_);
    }
}

void AtomicFileWriter::write(std::span<const std::uint8_t> data)
{
    if (!writeAll(fd_, data)) {
        const std::string reason = systemReason();
        throw FileError(path_, "write failed: " + reason);
    }
}

void AtomicFileWriter::commit()
{
    // exchange sets fd_ to -1 first, so the destructor does nothing even when finishDurably
    // throws, which removes the temporary itself.
    finishDurably(std::exchange(fd_, -1), true, temp_, path_);
    std::error_code error;
    fs::rename(temp_, path_, error);
    if (error) {
        removeFileQuietly(temp_);
        throw FileError(path_, "cannot replace the file: " + error.message());
    }
    syncFolder(path_.parent_path());
}

void removeFileQuietly(const fs::path& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

bool fileExists(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::chrono::system_clock::time_point modificationTime(const fs::path& path)
{
    std::error_code error;
    const auto time = fs::last_write_time(path, error);
    if (error) {
        throw FileError(path, "cannot read the modification time: " + error.message());
    }
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time));
}

std::vector<std::string> readLines(const fs::path& path)
{
    const Bytes data = readFile(path);
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') {
            continue;
        } else {
            line.push_back(c);
        }
    }
    // An empty final piece is not a line: text that ends in a line end yields no trailing empty
    // string.
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

void writeLinesAtomic(const fs::path& path, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    writeFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string firstLine(const fs::path& path)
{
    const std::vector<std::string> lines = readLines(path);
    return lines.empty() ? std::string() : lines.front();
}

fs::path resolveCaseInsensitive(const fs::path& folder, const std::string& name)
{
    const fs::path exact = folder / name;
    if (fileExists(exact)) {
        return exact;
    }
    std::error_code error;
    // A folder that cannot be listed, or an error during the listing, ends the search, and the
    // exact path is returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (sameIgnoringCase(it->path().filename().string(), name)) {
            return it->path();
        }
    }
    // Returned even when missing, so callers can create the file under the name as given.
    return exact;
}

fs::path folderOf(const fs::path& path)
{
    return path.parent_path();
}

std::string extensionOf(const fs::path& path)
{
    return path.extension().string();
}

} // namespace wolf
