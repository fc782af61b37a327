#include "files.h"

#include "error.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace wolf {

namespace {

std::string systemReason()
{
    return std::strerror(errno);
}

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

fs::path temporaryBeside(const fs::path& path)
{
    fs::path temp = path;
    temp += ".tmp~";
    return temp;
}

} // namespace

Bytes readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileError(path, "cannot open for reading: " + systemReason());
    }
    Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw FileError(path, "read failed: " + systemReason());
    }
    return data;
}

void writeFileAtomic(const fs::path& path, std::span<const std::uint8_t> data)
{
    const fs::path temp = temporaryBeside(path);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw FileError(path, "cannot open for writing: " + systemReason());
        }
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out) {
            const std::string reason = systemReason();
            out.close();
            removeFileQuietly(temp);
            throw FileError(path, "write failed: " + reason);
        }
    }
    std::error_code error;
    fs::rename(temp, path, error);
    if (error) {
        removeFileQuietly(temp);
        throw FileError(path, "cannot replace the file: " + error.message());
    }
}

void writeFilesAtomic(const std::vector<FileContents>& files)
{
    std::vector<fs::path> written;
    try {
        for (const FileContents& file : files) {
            const fs::path staging = temporaryBeside(file.path);
            writeFileAtomic(staging, file.data);
            written.push_back(staging);
        }
    } catch (const FileError&) {
        for (const fs::path& staging : written) {
            removeFileQuietly(staging);
        }
        throw;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code error;
        fs::rename(written[i], files[i].path, error);
        if (error) {
            for (std::size_t j = i; j < written.size(); ++j) {
                removeFileQuietly(written[j]);
            }
            throw FileError(files[i].path, "cannot replace the file: " + error.message());
        }
    }
}

void copyFileAtomic(const fs::path& source, const fs::path& target)
{
    const Bytes data = readFile(source);
    writeFileAtomic(target, data);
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
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (sameIgnoringCase(it->path().filename().string(), name)) {
            return it->path();
        }
    }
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
