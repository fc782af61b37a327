#pragma once

#include "common/bytes.h"
#include "common/image.h"

#include <filesystem>
#include <optional>
#include <span>

namespace wolf::page {

// Sprite pixels of this index are transparent; the floor under a sprite shown
// over a background is this index.
constexpr std::uint8_t transparentIndex = 255;
constexpr std::uint8_t floorIndex = 25;

// A sprite shown over ceiling (upper half, the level's ceiling index) and
// floor (lower half) instead of transparent pixels.
struct SpriteBackground {
    bool enabled = false;
    std::uint8_t ceiling = 29;
};

struct DecodedSprite {
    IndexedImage picture;
    // Position after the last column's final zero word.
    std::int64_t usedSize = 0;
    // Negative when pixel bytes serve more than one post.
    std::int64_t packingSlack = 0;

    bool tight() const { return packingSlack < 0; }
    const char* packingName() const { return tight() ? "Tight packing" : "Light packing"; }
};

// Decodes a sprite chunk into an S × S picture. Returns nothing when the
// column range cannot be a sprite (the view is cleared then). Throws
// FileError naming `source` when posts, rows or pixel pointers fall outside
// the picture or the chunk.
std::optional<DecodedSprite> decodeSprite(std::span<const std::uint8_t> chunk, int side, SpriteBackground background,
                                          const std::filesystem::path& source);

} // namespace wolf::page
