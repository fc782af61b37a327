#pragma once

#include "mapeditor/mapfile/levelbuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wolf::maps {

// The one-step undo point of the level being edited: every plane cell at the
// level's size, the size itself, and the level title (Latin-1).
class LevelSnapshot {
public:
    static LevelSnapshot take(const LevelBuffer& level, const std::string& title);

    // Puts the cells and the size back; cells beyond the size keep theirs.
    void restoreInto(LevelBuffer& level) const;
    const std::string& title() const { return title_; }

private:
    std::vector<std::uint16_t> cells_;
    int width_ = 0;
    int height_ = 0;
    int planes_ = 0;
    std::string title_;
};

} // namespace wolf::maps
