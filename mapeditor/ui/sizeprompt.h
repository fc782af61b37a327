#pragma once

#include "mapeditor/mapfile/mapfile.h"

#include <QDialog>

#include <optional>

class QSpinBox;

namespace wolf::maps {

// The size prompt of the header scan: when no level header of the expected
// size is found, the user gives the level width (`sex`) and height (`sey`)
// to search for.
class SizePrompt : public QDialog {
    Q_OBJECT
public:
    explicit SizePrompt(QWidget* parent = nullptr);

    // The size entered with "Accept", or none with "Cancel".
    std::optional<LevelSize> ask(LevelSize preset);

private:
    QSpinBox* sex = nullptr;
    QSpinBox* sey = nullptr;
};

} // namespace wolf::maps
