#pragma once

#include <QFrame>

class QSpinBox;
class QToolButton;

namespace wolf::maps {

// Panel7 of "Change number of levels or their sizes": the number of levels
// and the level size, locked until the expert image is clicked and the
// warning answered.
class LevelStructurePanel : public QFrame {
    Q_OBJECT
public:
    explicit LevelStructurePanel(QWidget* parent = nullptr);

    // Shows the panel locked, its fields set to the map file's level count and
    // the current level's size and planes.
    void present(int levelCount, int width, int height, int planes);
    void unlock();

    int levels() const;
    int levelWidth() const;
    int levelHeight() const;
    int planes() const;
    void setLevels(int levels);
    void setLevelSize(int width, int height);

signals:
    void unlockClicked();
    void executeClicked();

private:
    void setLocked(bool locked);

    QToolButton* Image17 = nullptr;
    QSpinBox* levelsField = nullptr;
    QSpinBox* spx = nullptr;
    QSpinBox* spy = nullptr;
    QSpinBox* planesField = nullptr;
    QToolButton* exec = nullptr;
    QToolButton* SpeedButton1 = nullptr;
};

} // namespace wolf::maps
