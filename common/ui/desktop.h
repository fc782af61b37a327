#pragma once

#include "common/helpcommand.h"

#include <filesystem>

namespace wolf {

// The outside programs an editor starts: the help viewer, the desktop's file
// manager and the paint program. Each throws FileError naming what could not
// be opened when the desktop has no program for it, so the window's handler
// says so in a message. Tests use a recording double.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void startHelp(const HelpCommand& command, const std::filesystem::path& workFolder) = 0;
    virtual void openFolder(const std::filesystem::path& folder) = 0;
    virtual void openInPaint(const std::filesystem::path& picture) = 0;
};

// Starts the help command detached in the work folder, opens folders and
// pictures with the desktop's default applications.
class QtDesktop final : public Desktop {
public:
    void startHelp(const HelpCommand& command, const std::filesystem::path& workFolder) override;
    void openFolder(const std::filesystem::path& folder) override;
    void openInPaint(const std::filesystem::path& picture) override;
};

} // namespace wolf
