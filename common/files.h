#pragma once

#include "bytes.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wolf {

namespace fs = std::filesystem;

// Whole-file reads and writes. Every failure throws FileError naming the file.
Bytes readFile(const fs::path& path);

// Writes a temporary file beside the target, flushes it to the disk and
// renames it over the target, so a failure never leaves a half-written file
// behind.
void writeFileAtomic(const fs::path& path, std::span<const std::uint8_t> data);

struct FileContents {
    fs::path path;
    Bytes data;
};

// Writes several files that belong together (a game file and its header):
// every temporary file is written and flushed first, and only when all are
// complete are they renamed over their targets. When a rename fails, the
// targets already replaced get their old contents back, so the files are
// either all old or all new.
void writeFilesAtomic(const std::vector<FileContents>& files);

// A file written piece by piece, for contents too large to hold in memory:
// the pieces go to a temporary file beside the target, which commit()
// flushes and renames over it. Without commit() the temporary file is
// removed and the target keeps its old contents.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(fs::path path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(std::span<const std::uint8_t> data);
    void commit();

private:
    fs::path path_;
    fs::path temp_;
    int fd_ = -1;
};

// Copies source over target atomically (the target keeps its old content when
// the copy fails).
void copyFileAtomic(const fs::path& source, const fs::path& target);

// Deletes a file if it exists; a file that cannot be deleted is left alone.
void removeFileQuietly(const fs::path& path);

bool fileExists(const fs::path& path);

std::chrono::system_clock::time_point modificationTime(const fs::path& path);

// Text files are lines ended by carriage return and line feed. Reading also
// accepts bare line feeds; a last line without a line end is kept.
std::vector<std::string> readLines(const fs::path& path);
void writeLinesAtomic(const fs::path& path, const std::vector<std::string>& lines);
std::string firstLine(const fs::path& path);

// Resolves `name` inside `folder` ignoring letter case, because game files are
// usually upper case while file systems may be case-sensitive. Returns the
// existing entry when one matches, else folder / name unchanged.
fs::path resolveCaseInsensitive(const fs::path& folder, const std::string& name);

// The folder part and the extension (with its dot, empty when none) of a path.
fs::path folderOf(const fs::path& path);
std::string extensionOf(const fs::path& path);

} // namespace wolf
