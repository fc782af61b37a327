/*
 * Shows one page of the page file as a code picture. readWall and showSprite decode a page into
 * buffer_, and finish then paints the 128 x 128 preview from it when the mode asks for one and
 * marks the preview valid. showCodePicture takes `entry` as a page number in the page modes;
 * otherwise it resolves the code to its wall page, and for an object on the light side to its
 * sprite, which replaces the wall in the buffer.
 */
#include "codepreview.h"

#include "pagepictures.h"

#include "pageeditor/pagefile/spritecodec.h"

#include <algorithm>

namespace wolf::maps {

namespace {

bool paintsPreview(PreviewMode mode)
{
    return mode == PreviewMode::Preview || mode == PreviewMode::PagePreview;
}

bool pageMode(PreviewMode mode)
{
    // Relies on the enum order: PageThumbnail, PagePreview and PageBuffer are 3..5, so any value
    // from 3 up means `entry` is a page number.
    return static_cast<int>(mode) >= static_cast<int>(PreviewMode::PageThumbnail);
}

} // namespace

// Without a page file the buffer is 64 x 64 of index 0, so buffer() is still a valid picture.
CodePreview::CodePreview(const page::PageFile* pages, const Palette& palette)
    : pages_(pages)
    , palette_(palette)
    , buffer_(pages ? pages->side : 64, pages ? pages->side : 64, 0)
    , preview_(previewSide, previewSide)
{
}

bool CodePreview::readWall(int page)
{
    // Sprite and sound pages are not raw wall bytes, so they are refused here rather than decoded
    // as side x side indices.
    if (page >= pages_->firstSprite) {
        return false;
    }
    auto wall = readWallPage(*pages_, page);
    if (!wall) {
        return false;
    }
    buffer_ = std::move(*wall);
    return true;
}

void CodePreview::paintPreview()
{
    const int side = buffer_.width;
    for (int b = 0; b < previewSide; ++b) {
        for (int a = 0; a < previewSide; ++a) {
            // Nearest-neighbour scaling: with side 64, preview pixels 0 and 1 both take texel 0,
            // since 0*64/128 = 0 and 1*64/128 = 0.
            preview_.set(a, b, palette_[buffer_.at(a * side / previewSide, b * side / previewSide)]);
        }
    }
}

void CodePreview::finish(PreviewMode mode)
{
    if (paintsPreview(mode)) {
        paintPreview();
    }
    // Set in the buffer-only modes too, where preview_ is not repainted.
    previewValid_ = true;
}

void CodePreview::showCodePicture(const CodeContext& context, int entry, PreviewMode mode, bool lightSide,
                                  bool withSprite)
{
    if (pages_ == nullptr || entry < 1 || entry > 65535) {
        return;
    }
    if (pageMode(mode)) {
        if (entry >= pages_->firstSprite) {
            showSprite(entry, mode);
        } else if (readWall(entry)) {
            finish(mode);
        }
        return;
    }
    entry = displayedCode(context, entry);
    const SolidPages pages = solidPages(context, entry, lightSide, pages_->firstSprite);
    // Only a page that solidPages found and that decodes as a wall counts as shown; a failure
    // leaves the buffer unchanged.
    const bool shown = pages.page >= 0 && readWall(pages.page);
    if (shown && mode == PreviewMode::Preview && pages.ceilingPage >= 0) {
        // The ceiling above, the floor below.
        if (const auto ceiling = readWallPage(*pages_, pages.ceilingPage);
            ceiling && pages.ceilingPage < pages_->firstSprite) {
            // Only the first half of the ceiling page's indices replaces the wall buffer; for 64 x
            // 64 pages that is 2048 of 4096, and the rest stays from the wall page.
            std::copy_n(ceiling->pixels.begin(), ceiling->pixels.size() / 2, buffer_.pixels.begin());
        }
    }
    if (shown) {
        finish(mode);
    }
    // In a saved game, entry 737 never looks for a sprite; every other entry may.
    const bool lookForSprite = context.savedGame ? entry != 737 : true;
    if (withSprite && lightSide && lookForSprite && context.hasObjectLine(entry)) {
        if (const auto sprite = objectSprite(context, entry, pages_->firstSprite, pages_->firstSound)) {
            // objectSprite counts from the first sprite page, so it is offset before the call.
            showSprite(pages_->firstSprite + *sprite, mode);
        }
    }
}

void CodePreview::showSprite(int page, PreviewMode mode)
{
    if (pages_ == nullptr || page < pages_->firstSprite || page >= pages_->firstSound) {
        return;
    }
    // Thumbnails draw transparent sprite pixels on index 0 instead of the transparent index.
    const std::uint8_t transparent = mode == PreviewMode::PageThumbnail ? 0 : page::transparentIndex;
    auto sprite = readSpritePage(*pages_, page, transparent);
    if (!sprite) {
        return;
    }
    buffer_ = std::move(*sprite);
    finish(mode);
}

void CodePreview::showStructure(int n, PreviewMode mode)
{
    if (pages_ != nullptr && n > 0 && readWall(n)) {
        finish(mode);
    }
}

} // namespace wolf::maps
