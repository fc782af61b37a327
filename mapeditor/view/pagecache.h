#pragma once

#include "common/image.h"
#include "pageeditor/pagefile/pagefile.h"

#include <map>
#include <optional>

namespace wolf::maps {

// The page pictures one render needs, each decoded once: wall pages as
// stored, sprite pages on index 255 (transparent). Pages that are absent,
// outside the file or do not decode give nothing, so a damaged page file
// leaves gaps in the picture and never stops the render.
class PageCache {
public:
    // `pages` may be null: no page file, no pictures.
    explicit PageCache(const page::PageFile* pages);

    // A wall page (below the first sprite) only.
    const IndexedImage* wall(int page);
    // A wall or sprite page, whichever `page` is.
    const IndexedImage* picture(int page);
    // The sprite counted from the first sprite page.
    const IndexedImage* sprite(int number);

    int firstSprite() const { return pages_ ? pages_->firstSprite : 0; }
    int firstSound() const { return pages_ ? pages_->firstSound : 0; }

private:
    std::optional<IndexedImage> decode(int page) const;

    const page::PageFile* pages_;
    std::map<int, std::optional<IndexedImage>> decoded_;
};

} // namespace wolf::maps
