/*
 * Exercises the level editor inside the main window: the tool and layer buttons, painting walls
 * with the mouse, filling the floor byte, selecting and pasting a block, and editing the level
 * title. Each result is checked against the LevelBuffer and against undo. EditorWindow's SetUp
 * opens the fixture, shows the form and clicks edith, so each test starts in the editor on the
 * first level. The mouse helpers send synthetic Qt events to the map label at a tile's pixel.
 * tileShowsTheLevel compares a tile of the shown picture with a fresh full drawing, proving that
 * partial redraws match.
 */
#include "../mapwindow.h"

#include "mapeditor/mapfile/maptexts.h"
#include "mapeditor/ui/editorpanel.h"

#include "common/ui/imagelistbox.h"
#include "common/ui/qimages.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

namespace wolf::maps::test {

namespace {

// The window with the editor open on the first level (48 x 40 tiles are
// the second; the first is 64 x 64).
class EditorWindow : public MapWindow {
protected:
    void SetUp() override
    {
        MapWindow::SetUp();
        open();
        form->show();
        click("edith");
    }
    const LevelBuffer& level() const { return form->document().level(); }
    QLabel* map() { return control<QLabel>("Image1"); }
    // Aims 4 pixels into the tile so the point is inside it rather than on its edge; at the
    // fixture's pitch of 9, tile (2, 3) maps to (22, 31).
    static QPoint pixelOf(TilePos tile) { return {tile.x * tilePitch + 4, tile.y * tilePitch + 4}; }
    void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // A release carries no held buttons, while press and move events carry the given one; a
        // move event reports no button as its cause, as Qt does.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    void press(TilePos tile, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(map(), QEvent::MouseButtonPress, pixelOf(tile), button);
    }
    void moveTo(TilePos tile, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(map(), QEvent::MouseMove, pixelOf(tile), button);
    }
    void release(TilePos tile, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(map(), QEvent::MouseButtonRelease, pixelOf(tile), button);
    }
    // Clicks a row of the picker list with a mouse button.
    int pickFromList(const char* list, int row, Qt::MouseButton button)
    {
        auto* box = control<ImageListBox>(list);
        // Presses and releases at the centre of the row's rectangle in the viewport, where the
        // list takes its mouse events.
        const QPoint at = box->visualItemRect(box->item(row)).center();
        mouse(box->viewport(), QEvent::MouseButtonPress, at, button);
        mouse(box->viewport(), QEvent::MouseButtonRelease, at, button);
        return row;
    }
    // The map picture's tile as the painter draws it from the level.
    bool tileShowsTheLevel(TilePos tile, EditLayer layer)
    {
        // Draws the whole level anew; both pictures index their pixels row by row with the shown
        // width.
        RgbImage fresh = form->resources()->painter().drawLevel(level(), layer);
        const RgbImage& shown = form->mapPicture();
        for (int row = 0; row < tilePitch; ++row) {
            for (int column = 0; column < tilePitch; ++column) {
                const std::size_t i =
                    static_cast<std::size_t>((tile.y * tilePitch + row) * shown.width + tile.x * tilePitch + column);
                if (!(shown.pixels[i] == fresh.pixels[i])) {
                    return false;
                }
            }
        }
        return true;
    }
};

} // namespace

TEST_F(EditorWindow, EditOpensTheEditorOnTheWallsWithPick)
{
    // EDIT stays enabled to close the editor again, and opening another
    // file stays reachable.
    EXPECT_TRUE(control<QToolButton>("edith")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("gm")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("bt1")->isChecked());
    EXPECT_TRUE(control<QToolButton>("bt10")->isChecked());
    EXPECT_TRUE(control<ImageListBox>("imlb1")->isVisible());
    EXPECT_FALSE(control<ImageListBox>("imlb3")->isVisible());
    EXPECT_GT(control<ImageListBox>("imlb1")->count(), 10);
    EXPECT_EQ(control<QLineEdit>("Edit6")->text(), "Wolf1 Map1");
    // Widened to 940 pixels, as far as the screen allows.
    EXPECT_GE(form->width(), std::min(940, form->screen()->availableSize().width()));

    click("bt3");
    EXPECT_TRUE(control<ImageListBox>("imlb3")->isVisible());
    EXPECT_FALSE(control<QToolButton>("bt1")->isChecked());
    click("bt10"); // the active tool again: no tool
    EXPECT_FALSE(control<QWidget>("Panel13")->isVisible());
    EXPECT_EQ(form->editor().tool(), Tool::None);
}

TEST_F(EditorWindow, PaintingDrawsOnlyTheChangedTilesAndUndoTakesItBack)
{
    click("bt11");
    const int row = pickFromList("imlb1", 3, Qt::LeftButton);
    const std::uint16_t code = form->editor().item(Side::Left);
    EXPECT_NE(code, 0);
    // The picked item's code appears in the first four characters of the tooltip.
    EXPECT_EQ(control<QLabel>("img17")->toolTip().left(4).trimmed().toInt(), code) << row;
    const auto before = level().cell(0, 5, 5);
    const int redraws = form->redrawCount();

    press({5, 5});
    moveTo({6, 5});
    moveTo({7, 6});
    release({7, 6});
    for (const TilePos tile : {TilePos{5, 5}, TilePos{6, 5}, TilePos{7, 6}}) {
        EXPECT_EQ(level().cell(0, tile.x, tile.y), code);
        EXPECT_TRUE(tileShowsTheLevel(tile, EditLayer::Walls));
    }
    // The redraw count is unchanged because painting repaints only the touched tiles, not the
    // whole map.
    EXPECT_EQ(form->redrawCount(), redraws);
    // The whole drag from press to release counts as a single level change.
    EXPECT_EQ(form->document().levelChanges(), 1);
    EXPECT_TRUE(control<QToolButton>("bt8")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("UNDO")->isEnabled());

    click("UNDO");
    EXPECT_EQ(level().cell(0, 5, 5), before);
    EXPECT_TRUE(tileShowsTheLevel({5, 5}, EditLayer::Walls));
    EXPECT_FALSE(control<QToolButton>("UNDO")->isEnabled());

    // A change kept or not when another level is chosen.
    press({2, 2});
    release({2, 2});
    // Leaving the level asks whether to keep the change; answering no drops it, so coming back
    // shows the original cell.
    dialogs.expectConfirm(texts::keepResize, false);
    chooseLevel(1);
    chooseLevel(0);
    EXPECT_EQ(level().cell(0, 2, 2), roomsLevel("", 1).code(0, 2, 2));
}

TEST_F(EditorWindow, TheFloorLayerShowsAndFillsTheFloorBytes)
{
    click("bt4");
    EXPECT_TRUE(control<ImageListBox>("imlb4")->isVisible());
    EXPECT_TRUE(tileShowsTheLevel({3, 3}, EditLayer::Floors));
    click("bt12");
    pickFromList("imlb4", 2, Qt::RightButton);
    const std::uint16_t item = form->editor().item(Side::Right);
    // The ceiling high byte must survive: a floor fill replaces only the low byte of plane 2.
    const std::uint16_t ceilings = level().cell(2, 3, 3) & 0xFF00;
    press({3, 3}, Qt::RightButton);
    release({3, 3}, Qt::RightButton);
    EXPECT_EQ(level().cell(2, 3, 3), ceilings | item);
    EXPECT_TRUE(tileShowsTheLevel({3, 3}, EditLayer::Floors));

    // Each click of the dither button toggles its label between 01 and LR.
    click("dither");
    EXPECT_EQ(control<QToolButton>("dither")->text(), "01");
    click("dither");
    EXPECT_EQ(control<QToolButton>("dither")->text(), "LR");
}

TEST_F(EditorWindow, SelectCopyAndThePastePanelFollowingThePointer)
{
    click("bt9");
    EXPECT_FALSE(control<QToolButton>("bt6")->isEnabled());
    press({2, 3});
    // The pointer is clamped to the level, and the selection ends at the release tile: (2, 3) to
    // (5, 6) is 4 x 4 tiles. At pitch 9 the frame is 36 pixels square at (18, 27).
    moveTo({100, 5}); // past the level's edge: clamped
    release({5, 6});
    EXPECT_EQ(form->findChild<EditorPanel*>()->findChild<QLineEdit*>("Edit1")->text(), "4 x 4");
    auto* frame = control<SelectionFrame>("SelectionFrame");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->geometry(), QRect(18, 27, 36, 36));

    click("bt6");
    click("bt7");
    auto* panel = control<QLabel>("Panel9");
    ASSERT_TRUE(panel->isVisible());
    // The pointer over the map drags the panel along, centred.
    moveTo({30, 30}, Qt::NoButton);
    const QPoint centre = map()->mapTo(form.get(), pixelOf({30, 30}));
    // Within 2 pixels, to allow for rounding when centring.
    EXPECT_LE((panel->geometry().center() - centre).manhattanLength(), 2);
    // Dropped with its top-left corner on tile (20, 10).
    const QPoint corner = map()->mapTo(form.get(), QPoint(20 * tilePitch, 10 * tilePitch));
    // Shifts by the frame width so the panel's content corner, not its border, lands on tile (20,
    // 10).
    panel->move(corner - QPoint(panel->frameWidth(), panel->frameWidth()));
    const auto source = test::roomsLevel("", 1);
    mouse(panel, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_FALSE(panel->isVisible());
    // Pasting copies all three planes, offset by (18, 7): source (2, 3) lands at (20, 10) and (5,
    // 6) at (23, 13).
    for (int plane = 0; plane < 3; ++plane) {
        EXPECT_EQ(level().cell(plane, 20, 10), source.code(plane, 2, 3));
        EXPECT_EQ(level().cell(plane, 23, 13), source.code(plane, 5, 6));
    }
    EXPECT_EQ(form->document().levelChanges(), 1);

    // The right button offers the whole-level commands.
    press({1, 1}, Qt::RightButton);
    EXPECT_TRUE(control<QMenu>("PopupMenu2")->isVisible());
    control<QMenu>("PopupMenu2")->hide();
}

TEST_F(EditorWindow, TheLevelTitleIsAnEditUndoneByUndo)
{
    auto* title = control<QLineEdit>("Edit6");
    title->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::ShiftModifier, "X");
    QApplication::sendEvent(title, &key);
    EXPECT_EQ(form->document().title(), "Wolf1 Map1X");
    // The level list row shows the level number right-aligned in four columns, a space and the
    // updated title.
    EXPECT_EQ(control<FixedPitchList>("lbx1")->item(0)->text(), "   1 Wolf1 Map1X");
    EXPECT_EQ(form->document().levelChanges(), 1);
    click("UNDO");
    EXPECT_EQ(form->document().title(), "Wolf1 Map1");
}

} // namespace wolf::maps::test
