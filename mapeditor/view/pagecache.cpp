/*
 * Decodes page pictures lazily. picture() sizes the per-page state and storage to firstSound on
 * first use. It decodes an Unknown page once and records Decoded or Missing, so a failed page is
 * never decoded again. wall() and sprite() both go through picture(). The vectors are sized only
 * once, so a returned pointer stays valid for the cache's lifetime.
 */
#include "pagecache.h"

#include "pagepictures.h"

#include "pageeditor/pagefile/spritecodec.h"

#include "common/error.h"

#include <algorithm>

namespace wolf::maps {

PageCache::PageCache(const page::PageFile* pages)
    : pages_(pages)
{
}

const PageTexture* PageCache::wall(int page)
{
    return page < firstSprite() ? picture(page) : nullptr;
}

const PageTexture* PageCache::sprite(int number)
{
    // Sprite 0 is page firstSprite; pages at or past firstSound are refused inside picture().
    return number >= 0 ? picture(firstSprite() + number) : nullptr;
}

const PageTexture* PageCache::picture(int page)
{
    if (!pages_ || page < 0 || page >= pages_->firstSound) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(page);
    // Sized here once; a file with firstSound 0 never reaches this, because of the check above.
    if (states_.empty()) {
        states_.resize(static_cast<std::size_t>(pages_->firstSound), State::Unknown);
        decoded_.resize(states_.size());
    }
    if (states_[index] == State::Unknown) {
        std::optional<IndexedImage> picture = decode(page);
        states_[index] = picture ? State::Decoded : State::Missing;
        if (picture) {
            // True when any texel holds the transparent index, for wall pages as well.
            const bool seeThrough = std::ranges::find(picture->pixels, page::transparentIndex) != picture->pixels.end();
            decoded_[index] = {std::move(*picture), seeThrough};
        }
    }
    return states_[index] == State::Decoded ? &decoded_[index] : nullptr;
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
