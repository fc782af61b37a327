#pragma once

#include "childprocess.h"

#include <memory>
#include <string>

namespace wolf::game {

// A virtual X display of its own: Xvfb started with -displayfd, so it picks
// a free display number and says which. Ended with the object.
class XvfbDisplay {
public:
    // Throws std::runtime_error when Xvfb cannot be started or names no
    // display within the time.
    XvfbDisplay(int width, int height, const std::filesystem::path& log);

    // ":N", the value of DISPLAY for the programs shown on it.
    const std::string& name() const { return name_; }
    std::string environmentEntry() const { return "DISPLAY=" + name_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

} // namespace wolf::game
