#pragma once

#include "mapeditor/mapfile/mapkinds.h"

#include <QDialog>

#include <optional>

class QRadioButton;

namespace wolf::maps {

// "Change map compression": a borderless window on top with "Save maps
// with..." and one radio button a compression; "OK" takes the one checked.
class CompressionWindow : public QDialog {
    Q_OBJECT
public:
    explicit CompressionWindow(QWidget* parent = nullptr);

    // Shows the window with `current` checked until "OK" (the choice) or
    // Escape (none). Carmack is offered only when the game reads it from the
    // file (never for MAPTEMP).
    std::optional<Compression> choose(Compression current, bool carmackReadable);

private:
    QRadioButton* button(Compression compression) const;

    QRadioButton* buttons_[3] = {};
};

} // namespace wolf::maps
