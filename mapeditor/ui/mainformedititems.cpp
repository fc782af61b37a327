// The editor part's items and numbers: alternating mode, the number panel,
// the picker lists and the level title.
#include "mainform.h"

#include "codepreviewlabel.h"
#include "editorinput.h"
#include "editorpanel.h"
#include "markingpanel.h"

#include "mapeditor/definitions/columns.h"

#include "common/ui/imagelistbox.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace wolf::maps {

void TForm1::ditherClick()
{
    // "LR" / "01"
    editor_->toggleAlternating();
    refreshControls();
}

void TForm1::numberClick()
{
    // "#" ("Large number")
    editorPanel->Panel12->setVisible(editorPanel->Panel12->isHidden());
    refreshControls();
}

void TForm1::SpinEdit1KeyDown()
{
    // Splits the number into a high and a low byte, e.g. 1000 gives msd 3 and lsd 232.
    const int value = editorPanel->SpinEdit1->value();
    // The blockers keep the two spin boxes' change signals quiet while both halves are set, so
    // they don't feed back into SpinEdit1.
    const QSignalBlocker quietHigh(editorPanel->msd);
    const QSignalBlocker quietLow(editorPanel->lsd);
    editorPanel->msd->setValue(value / 256);
    editorPanel->lsd->setValue(value % 256);
}

void TForm1::lsdChange()
{
    const QSignalBlocker quiet(editorPanel->SpinEdit1);
    // Joins the halves again, e.g. 3*256+232 = 1000. SpinEdit1 is blocked so the sum isn't split
    // back.
    editorPanel->SpinEdit1->setValue(editorPanel->lsd->value() + editorPanel->msd->value() * 256);
}

void TForm1::Image14MouseDown(QMouseEvent* event)
{
    // "Pick the number here"
    const auto code = static_cast<std::uint16_t>(editorPanel->SpinEdit1->value());
    editor_->setItem(sideOf(event->button()), code);
    // Object codes are counted 256 past the other codes in hoveredEntry_.
    hoveredEntry_ = editor_->layer() == EditLayer::Objects ? code + 256 : code;
    showItemPictures();
}

void TForm1::imlb1MouseMove(EditLayer layer, QMouseEvent* event)
{
    // Walls show their light side in the row's left picture, else the dark.
    const QPoint at = event->position().toPoint();
    // A pointer within thumbnailSide+2 pixels of the row's left edge counts as the left picture.
    const bool leftPicture = at.x() < thumbnailSide + 2;
    previewPickerItem(layer, editorPanel->pickerList(layer)->indexAt(at).row(), leftPicture);
}

void TForm1::previewPickerItem(EditLayer layer, int row, bool lightSide)
{
    const auto code = editorPanel->codeAt(layer, row);
    if (!code) {
        return;
    }
    // Objects are shifted by 256, structure layers by 1152, and other layers are kept as they are;
    // e.g. object 5 gives 261.
    hoveredEntry_ = layer == EditLayer::Objects ? *code + 256 : isStructureLayer(layer) ? *code + 1152 : *code;
    std::optional<TilePreview> preview;
    // Structure and wall codes of 0 get no preview, so an empty preview is shown. Any object code,
    // 0 included, is previewed at objectOffset past its code.
    if (isStructureLayer(layer)) {
        if (*code > 0) {
            preview = TilePreview{*code, true, true, false};
        }
    } else if (layer == EditLayer::Objects) {
        preview = TilePreview{*code + objectOffset, false, true, true};
    } else if (*code > 0) {
        preview = TilePreview{*code, false, lightSide, false};
    }
    indx->showPreview(resources_.get(), preview);
}

void TForm1::imlb1MouseDown(EditLayer layer, QMouseEvent* event)
{
    const int row = editorPanel->pickerList(layer)->indexAt(event->position().toPoint()).row();
    const auto code = editorPanel->codeAt(layer, row);
    if (!code) {
        return;
    }
    editorPanel->pickerList(layer)->setCurrentRow(row);
    editor_->setItem(layer, sideOf(event->button()), static_cast<std::uint16_t>(*code));
    showItemPictures();
    // Structure layers update the marks instead of the definitions editor, and return before it is
    // shown.
    if (isStructureLayer(layer)) {
        refreshMarkView();
        if (markingPanel->marking()) {
            showLevel();
        }
        return;
    }
    showInDefinitions(layer == EditLayer::Objects ? *code + objectOffset : *code,
                      layer == EditLayer::Objects ? objectKind : solidKind);
}

bool TForm1::imlb1KeyDown(EditLayer layer, int key)
{
    // The left arrow previews the light side of walls, the right arrow the
    // dark side; up and down move along the list as usual.
    if (key != Qt::Key_Left && key != Qt::Key_Right) {
        // False leaves other keys, such as up and down, to the list.
        return false;
    }
    // The side is remembered in lightSide_ as well as used for this preview.
    lightSide_ = key == Qt::Key_Left;
    previewPickerItem(layer, editorPanel->pickerList(layer)->currentRow(), lightSide_);
    return true;
}

void TForm1::Edit6Change()
{
    // the level title ("Level title")
    guarded([&] {
        // The title is stored as Latin-1, converted from the line edit's UTF-8.
        document_->setTitle(utf8ToLatin1(editorPanel->Edit6->text().toStdString()));
        showLevelList();
    });
    refreshControls();
}

} // namespace wolf::maps
