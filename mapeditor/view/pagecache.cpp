#include "pagecache.h"

#include "mapeditor/view/pagepictures.h"

#include "pageeditor/pagefile/spritecodec.h"

#include "common/error.h"

namespace wolf::maps {

PageCache::PageCache(const page::PageFile* pages)
    : pages_(pages)
{
}

const IndexedImage* PageCache::wall(int page)
{
    return page < firstSprite() ? picture(page) : nullptr;
}

const IndexedImage* PageCache::sprite(int number)
{
    return number >= 0 ? picture(firstSprite() + number) : nullptr;
}

const IndexedImage* PageCache::picture(int page)
{
    if (!pages_ || page < 0 || page >= pages_->firstSound) {
        return nullptr;
    }
    auto found = decoded_.find(page);
    if (found == decoded_.end()) {
        found = decoded_.emplace(page, decode(page)).first;
    }
    return found->second ? &*found->second : nullptr;
}

std::optional<IndexedImage> PageCache::decode(int page) const
{
    if (page < pages_->firstSprite) {
        return readWallPage(*pages_, page);
    }
    try {
        return readSpritePage(*pages_, page, page::transparentIndex);
    } catch (const FileError&) {
        return std::nullopt; // a damaged sprite is left out
    }
}

} // namespace wolf::maps
