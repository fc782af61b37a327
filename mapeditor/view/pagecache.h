#pragma once

#include "common/image.h"
#include "pageeditor/pagefile/pagefile.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace wolf::maps {

// A page's picture and whether any of its texels is transparent (index
// 255).
struct PageTexture {
    IndexedImage picture;
    bool seeThrough = false;
};

// Whole page pictures, each decoded the first time it is asked for: wall
// pages as stored, sprite pages on index 255 (transparent). Pages that are
// absent, outside the file or do not decode give nothing, so a damaged page
// file leaves gaps in the picture and never stops a render.
class PageCache {
public:
    // `pages` may be null: no page file, no pictures. It must outlive the
    // cache and stay unchanged.
    explicit PageCache(const page::PageFile* pages);

    // A wall page (below the first sprite) only.
    const PageTexture* wall(int page);
    // A wall or sprite page, whichever `page` is.
    const PageTexture* picture(int page);
    // The sprite counted from the first sprite page.
    const PageTexture* sprite(int number);

    int firstSprite() const { return pages_ ? pages_->firstSprite : 0; }
    int firstSound() const { return pages_ ? pages_->firstSound : 0; }

private:
    std::optional<IndexedImage> decode(int page) const;

    enum class State : std::uint8_t { Unknown, Decoded, Missing };

    const page::PageFile* pages_;
    // By page number, sized on first use.
    std::vector<State> states_;
    std::vector<PageTexture> decoded_;
};

} // namespace wolf::maps
