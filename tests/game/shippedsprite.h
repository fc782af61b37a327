#pragma once

#include "common/bytes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace wolf::game::test {

// A sprite page read the way the DOS engine's scaler reads it: the first and
// last column, a post list for each column between, each post three words
// (end row × 2, pixel offset, start row × 2), its pixels at offset + row.
struct SpritePost {
    int top = 0;
    int bottom = 0;              // one past the last row
    std::size_t pixelOffset = 0; // where row `top` lies in the page
};

// The posts of `column`; none outside left … right. Throws
// std::runtime_error for a page that is not a sprite.
std::vector<SpritePost> spritePosts(std::span<const std::uint8_t> page, int column);

// Whether every column of `columns` has an opaque pixel in the rows
// top … bottom − 1.
bool opaqueIn(std::span<const std::uint8_t> page, const std::vector<int>& columns, int top, int bottom);

// The page with every pixel of `columns` set to `colour`; nullopt when one
// of those pixels is shared with another column (it would change too).
std::optional<Bytes> recoloured(std::span<const std::uint8_t> page, const std::vector<int>& columns,
                                std::uint8_t colour);

} // namespace wolf::game::test
