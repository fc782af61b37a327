#pragma once

#include "grapheditor/chunks/planarpicture.h"

#include "common/image.h"
#include "common/palette.h"

#include <QLabel>

namespace wolf::graph {

// A 320 × 200 preview: the top left region of the picture's canvas that its
// zoom selects, stretched over the preview (pixels stay sharp).
class PicturePreview : public QLabel {
    Q_OBJECT
public:
    explicit PicturePreview(QWidget* parent = nullptr);

    void showPicture(const IndexedImage& picture, const Palette& palette, Zoom zoom);
    void clearPicture();
};

} // namespace wolf::graph
