/*
 * Appends CR LF lines to an editor's log and reopens the file in append mode for each entry.
 * `startRun` marks a header as due; the next `append` writes that header before its entry and then
 * clears the mark.
 */
#include "toollog.h"

#include "error.h"
#include "files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace wolf {

ToolLog::ToolLog(std::filesystem::path path, const Clock& clock)
    : path_(std::move(path))
    , clock_(clock)
{
}

void ToolLog::ensureExists() const
{
    if (!fileExists(path_)) {
        writeFileAtomic(path_, {});
    }
}

void ToolLog::startRun(const std::filesystem::path& gameFile)
{
    gameFile_ = gameFile;
    headerDue_ = true;
}

void ToolLog::append(const std::string& entry)
{
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    if (!out) {
        throw FileError(path_, std::string("cannot open the log: ") + std::strerror(errno));
    }
    std::vector<std::string> lines;
    if (headerDue_) {
        lines.push_back(formatDateTime(clock_.now()) + ": " + gameFile_.string());
    }
    lines.push_back(entry);
    for (const std::string& line : lines) {
        out << line << "\r\n";
    }
    out.flush();
    if (!out) {
        throw FileError(path_, std::string("cannot write the log: ") + std::strerror(errno));
    }
    // Cleared only after the write succeeded, so a failed append leaves the header due for the
    // next attempt.
    headerDue_ = false;
    // The listener gets the lines only once they are flushed to the file, with the header first.
    if (listener_) {
        for (const std::string& line : lines) {
            listener_(line);
        }
    }
}

} // namespace wolf
