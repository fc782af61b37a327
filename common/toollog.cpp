#include "toollog.h"

#include "error.h"
#include "files.h"

#include <cerrno>
#include <cstring>
#include <fstream>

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
    if (headerDue_) {
        out << formatDateTime(clock_.now()) << ": " << gameFile_.string() << "\r\n";
    }
    out << entry << "\r\n";
    out.flush();
    if (!out) {
        throw FileError(path_, std::string("cannot write the log: ") + std::strerror(errno));
    }
    headerDue_ = false;
}

} // namespace wolf
