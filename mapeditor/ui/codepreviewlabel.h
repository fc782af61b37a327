#pragma once

#include "mapeditor/view/tileinformation.h"

#include <QLabel>

#include <optional>

namespace wolf::maps {

class MapResources;

// The 128 x 128 picture of the code pointed at on the map, in the entry list
// or in a picker list: its wall page, sprite or structure as the game draws
// it. Blank without a page file or for a code without a picture; it keeps
// its place either way.
class CodePreviewLabel : public QLabel {
    Q_OBJECT
public:
    explicit CodePreviewLabel(QWidget* parent = nullptr);

    void showPreview(const MapResources* resources, const std::optional<TilePreview>& preview);
    // The preview shown last, if any.
    const std::optional<TilePreview>& shown() const { return shown_; }

private:
    std::optional<TilePreview> shown_;
};

} // namespace wolf::maps
