#pragma once

#include "codepages.h"

#include "common/image.h"
#include "common/palette.h"
#include "pageeditor/pagefile/pagefile.h"

namespace wolf::maps {

// How a code picture is wanted.
enum class PreviewMode {
    Preview = 1,       // entry; fills the buffer and paints the preview
    BufferOnly = 2,    // entry; fills the buffer only (3D view)
    PageThumbnail = 3, // page number; sprites on index 0
    PagePreview = 4,   // page number; paints the preview
    PageBuffer = 5,    // page number; fills the buffer only
};

// The picture buffer that holds one decoded page (index 255 transparent) and
// the 128 x 128 preview painted from it. A request that finds no page leaves
// both as they were.
class CodePreview {
public:
    static constexpr int previewSide = 128;

    // `pages` may be null: no page file is open, and nothing is shown.
    CodePreview(const page::PageFile* pages, const Palette& palette);

    // The picture of entry `entry` (plane-0 code, or object plane value +
    // 256), or of page `entry` in the page modes. `lightSide` picks the
    // light wall side; with `withSprite` an object's sprite is shown.
    void showCodePicture(const CodeContext& context, int entry, PreviewMode mode, bool lightSide, bool withSprite);

    // Decodes a sprite page into the buffer, transparent pixels 255 (0 in
    // the thumbnail mode).
    void showSprite(int page, PreviewMode mode);

    // Floor or ceiling structure n > 0, which is page n.
    void showStructure(int n, PreviewMode mode);

    const IndexedImage& buffer() const { return buffer_; }
    const RgbImage& preview() const { return preview_; }
    bool previewValid() const { return previewValid_; }

private:
    bool readWall(int page);
    void paintPreview();
    void finish(PreviewMode mode);

    const page::PageFile* pages_;
    Palette palette_;
    IndexedImage buffer_;
    RgbImage preview_;
    bool previewValid_ = false;
};

} // namespace wolf::maps
