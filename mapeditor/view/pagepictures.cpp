/*
 * Reads single pages of the page file into indexed images. Pages out of range, at offset 0 or
 * marked unused count as absent. Walls are decoded from side x side bytes at the page's offset.
 * Sprites go through the sprite codec, with an optional remap of the transparent index.
 */
#include "pagepictures.h"

#include "pageeditor/pagefile/spritecodec.h"
#include "pageeditor/pagefile/wallcodec.h"

#include <algorithm>

namespace wolf::maps {

bool pageAbsent(const page::PageFile& pages, int page)
{
    return page < 0 || page >= pages.pointerCount || pages.offset(page) == 0 || !pages.isUsed(page);
}

std::optional<IndexedImage> readWallPage(const page::PageFile& pages, int page)
{
    if (pageAbsent(pages, page)) {
        return std::nullopt;
    }
    const auto bytes = pages.fromOffset(pages.offset(page));
    const auto needed = static_cast<std::size_t>(pages.side) * static_cast<std::size_t>(pages.side);
    // A truncated wall gives nothing; a 64-sided page needs 4096 bytes.
    if (bytes.size() < needed) {
        return std::nullopt;
    }
    return page::decodeWall(bytes, pages.side);
}

std::optional<IndexedImage> readSpritePage(const page::PageFile& pages, int page, std::uint8_t transparent)
{
    if (pageAbsent(pages, page)) {
        return std::nullopt;
    }
    const auto sprite = page::decodeSprite(pages.chunk(page), pages.side, {}, pages.path);
    // A sprite the codec returns nothing for becomes a fully transparent page rather than no
    // picture.
    IndexedImage picture = sprite ? sprite->picture : IndexedImage(pages.side, pages.side, page::transparentIndex);
    if (transparent != page::transparentIndex) {
        // Used by thumbnails to draw transparent pixels on index 0.
        std::replace(picture.pixels.begin(), picture.pixels.end(), page::transparentIndex, transparent);
    }
    return picture;
}

} // namespace wolf::maps
