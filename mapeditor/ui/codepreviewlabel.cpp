/*
 * Shows a drawn tile preview in a fixed square label. showPreview builds a CodePreview from the
 * resources' page file and palette, draws the entry either as a structure or as a code picture,
 * and sets the result as the pixmap. Whenever something is missing or the drawing is not valid,
 * the label is cleared instead, and shown() stays empty.
 */
#include "codepreviewlabel.h"

#include "mapeditor/view/codepreview.h"
#include "mapeditor/view/mapresources.h"

#include "common/ui/qimages.h"

#include <QPixmap>

namespace wolf::maps {

CodePreviewLabel::CodePreviewLabel(QWidget* parent)
    : QLabel(parent)
{
    setObjectName("indx");
    setFixedSize(CodePreview::previewSide, CodePreview::previewSide);
    setFrameShape(QFrame::NoFrame);
}

void CodePreviewLabel::showPreview(const MapResources* resources, const std::optional<TilePreview>& preview)
{
    // Reset first, so that every early return leaves shown() empty and shown() only ever names
    // what is on screen.
    shown_.reset();
    if (!resources || !resources->pageFile() || !preview) {
        clear();
        return;
    }
    CodePreview picture(resources->pageFile(), resources->palette());
    if (preview->structure) {
        picture.showStructure(preview->entry, PreviewMode::Preview);
    } else {
        picture.showCodePicture(resources->context(), preview->entry, PreviewMode::Preview, preview->lightSide,
                                preview->withSprite);
    }
    if (!picture.previewValid()) {
        clear();
        return;
    }
    shown_ = preview;
    setPixmap(QPixmap::fromImage(toQImage(picture.preview())));
}

} // namespace wolf::maps
