#pragma once

#include "mapeditor/edit/leveleditor.h"
#include "mapeditor/view/pickerlists.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace wolf {
class ImageListBox;
}

namespace wolf::maps {

// The controls of the editor part of the main window: layer and tool
// buttons, the left and right items, Cut, Copy and Paste, the number panel,
// the level title and the four picker lists. The main window connects them
// to its handlers; this class only makes and arranges them.
class EditorPanel : public QWidget {
    Q_OBJECT
public:
    explicit EditorPanel(QWidget* parent);

    QToolButton* layerButton(EditLayer layer) const;
    QToolButton* toolButton(Tool tool) const;
    ImageListBox* pickerList(EditLayer layer) const;
    // Fills the picker lists; the codes of their rows stay known.
    void setPickerLists(const PickerLists& lists);
    // The code of a list's row, or nothing past its end.
    std::optional<int> codeAt(EditLayer layer, int row) const;
    // Selects the last row of the layer's list with the code, else row 0.
    void selectCode(EditLayer layer, int code);
    // The picker lists' top, lowered by dragging "v" ("Drag here"): the
    // lists get shorter, the controls above keep their places.
    int pickerTop() const;

    QToolButton* bt1 = nullptr;  // Walls
    QToolButton* bt2 = nullptr;  // Floor Codes
    QToolButton* bt3 = nullptr;  // Objects
    QToolButton* bt4 = nullptr;  // Floors
    QToolButton* bt14 = nullptr; // Ceilings
    QToolButton* bt10 = nullptr; // Pick
    QToolButton* bt11 = nullptr; // Paint
    QToolButton* bt12 = nullptr; // Fill
    QToolButton* bt9 = nullptr;  // Select
    QWidget* Panel13 = nullptr;
    QToolButton* dither = nullptr;
    QLabel* img17 = nullptr;
    QLabel* img18 = nullptr;
    QToolButton* bt5 = nullptr; // Cut
    QToolButton* bt6 = nullptr; // Copy
    QToolButton* bt7 = nullptr; // Paste
    QToolButton* number = nullptr;
    QLineEdit* Edit6 = nullptr; // level title
    QLineEdit* Edit1 = nullptr; // selection size
    QLabel* Panel17 = nullptr;  // "v", the picker panel's drag handle
    QWidget* Panel12 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* msd = nullptr;
    QSpinBox* lsd = nullptr;
    QLabel* Image14 = nullptr;
    QWidget* Panel8 = nullptr;
    ImageListBox* imlb1 = nullptr; // walls
    ImageListBox* imlb2 = nullptr; // floor codes
    ImageListBox* imlb3 = nullptr; // objects
    ImageListBox* imlb4 = nullptr; // floors and ceilings

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static int listIndex(EditLayer layer);
    std::array<std::vector<int>, 4> codes_;
    // The space above the picker lists that dragging "v" opens.
    QWidget* dragSpace_ = nullptr;
};

// The 32 x 32 picture that follows the pointer while a tool is active
// (`kr10`, `kr11`, `kr12`, `kr9` for Pick, Paint, Fill, Select).
QPixmap toolCursorPicture(Tool tool);

// The white dotted outline of the selection over the map.
class SelectionFrame : public QWidget {
    Q_OBJECT
public:
    explicit SelectionFrame(QWidget* map);
    // Covers the tiles of the rectangle, 9 pixels a tile.
    void showRect(const TileRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace wolf::maps
