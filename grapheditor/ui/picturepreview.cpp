/*
 * A fixed 320 × 200 label showing one picture. It crops the region the zoom selects from the
 * picture's top left and scales it to fill the label, or fills the label black when cleared.
 */
#include "picturepreview.h"

#include "common/ui/qimages.h"

namespace wolf::graph {

namespace {

constexpr int previewWidth = 320;
constexpr int previewHeight = 200;

} // namespace

PicturePreview::PicturePreview(QWidget* parent)
    : QLabel(parent)
{
    setFixedSize(previewWidth, previewHeight);
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    clearPicture();
}

void PicturePreview::showPicture(const IndexedImage& picture, const Palette& palette, Zoom zoom)
{
    // Outside the picture the canvas shows colour 0, as the cleared canvas does.
    const QImage region = toQImage(picture, palette).copy(0, 0, zoom.regionWidth(), zoom.regionHeight());
    // The region is stretched to exactly 320 × 200. A 160 × 100 region becomes 2 × 2 blocks per
    // pixel.
    setPixmap(
        QPixmap::fromImage(region.scaled(previewWidth, previewHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void PicturePreview::clearPicture()
{
    QPixmap empty(previewWidth, previewHeight);
    empty.fill(Qt::black);
    setPixmap(empty);
}

} // namespace wolf::graph
