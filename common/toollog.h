#pragma once

#include "clock.h"

#include <filesystem>
#include <functional>
#include <string>

namespace wolf {

// An editor's append-only log in the work folder. Each entry opens the file,
// writes the run header first when one is due, writes one line and closes it.
class ToolLog {
public:
    ToolLog(std::filesystem::path path, const Clock& clock);

    const std::filesystem::path& path() const { return path_; }

    // Creates the log empty when it does not exist.
    void ensureExists() const;

    // The next entry is preceded by a run header naming this game file:
    // date and time + ": " + the path.
    void startRun(const std::filesystem::path& gameFile);

    void append(const std::string& entry);

    // Called with every line written (run headers too), so an open log
    // window can show it at once.
    void setListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

private:
    std::function<void(const std::string&)> listener_;
    std::filesystem::path path_;
    const Clock& clock_;
    std::filesystem::path gameFile_;
    bool headerDue_ = true;
};

} // namespace wolf
