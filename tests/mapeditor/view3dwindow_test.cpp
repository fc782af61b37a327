/*
 * Drives the 3D view window from the map window, using a game written into a temporary folder with
 * a 20-wall, 3-sprite pattern page file. SetUp opens the maps through the gm button and finds the
 * View3DWindow named Form3; every test then opens the view with view3d. The helpers press mouse
 * buttons on widgets, pick the map's own picture label and render the expected picture through the
 * same render3D and view3DSources path as the window. The tests cover the disabled state without a
 * page file, choosing viewer and direction, enlarging, picking floor and ceiling colours into the
 * definitions header, and saving both pictures as bitmaps.
 */
#include "mapwindow.h"
#include "view/viewfixture.h"

#include "mapeditor/definitions/columns.h"
#include "mapeditor/definitions/definitionsfile.h"
#include "mapeditor/render3d/view3dpicture.h"
#include "mapeditor/render3d/view3dsources.h"
#include "mapeditor/ui/view3dwindow.h"

#include "common/bmpfile.h"
#include "common/files.h"
#include "common/ui/qimages.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <set>

namespace wolf::maps::test {

namespace {

// The map window on a game with a page file: level 1 has two planes (colours
// of its own allowed), level 2 floors and ceilings.
class View3DWindowTest : public MapWindow {
protected:
    // The page file must be written before gm is clicked, since the 3D view is enabled only when
    // one is found.
    void SetUp() override
    {
        MapWindow::SetUp();
        const auto fixture =
            uncompressedMap(Layout::Gamemaps, {roomsLevel("Flat", 1, 64, 64, 2), roomsLevel("Floors", 2)});
        game.write("GAMEMAPS.WL6", fixture.map);
        game.write("MAPHEAD.WL6", fixture.maphead());
        game.write("VSWAP.WL6", patternPageFile(20, {50, 60, 70}).data);
        form->setRememberedFile(mapPath);
        click("gm");
        ASSERT_TRUE(form->document().isOpen());
        view = form->findChild<View3DWindow*>("Form3");
        ASSERT_NE(view, nullptr);
    }

    // Records a failure rather than aborting, so a missing part shows its name and the test still
    // gets null back.
    template <typename T> T* part(const char* name)
    {
        T* found = view->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The 3D window also has a label named Image1, so this keeps only the label whose top-level
    // window is the map form.
    QLabel* mapPicture()
    {
        for (QLabel* label : form->findChildren<QLabel*>("Image1")) {
            if (label->window() == form.get()) {
                return label;
            }
        }
        return nullptr;
    }
    static void press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // Sends the press straight to the widget with the point mapped to global coordinates,
        // bypassing any real mouse.
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), widget->mapToGlobal(QPointF(at)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // Renders level 0's view from the viewer tile in the given direction with the form's current
    // resources, so comparisons follow any colour changes.
    IndexedImage expected(MapTile viewer, Facing facing) const
    {
        const MapResources& resources = *form->resources();
        return render3D(view3DSources(resources, form->document().level(), 0, form->document().gameType().spear),
                        view3DRequest(resources.definitions(), viewer, facing, false));
    }
    // Converted to RGB32 so that pixel formats do not affect the comparison.
    QImage shownPicture() { return part<QLabel>("Image1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    QAction* menuItem(const char* name) { return form->findChild<QMenu*>("PopupMenu1")->findChild<QAction*>(name); }

    View3DWindow* view = nullptr;
};

} // namespace

TEST_F(View3DWindowTest, WithoutPageFileThe3DViewStaysDisabled)
{
    EXPECT_TRUE(control<QToolButton>("view3d")->isEnabled());
    // Removing VSWAP and reopening makes the editor ask for files again.
    std::filesystem::remove(game / "VSWAP.WL6");
    form->setRememberedFile(mapPath);
    dialogs.expectOpen(mapPath, "Open game-maps");
    // The two further open dialogs are cancelled, leaving no page file.
    dialogs.expectOpen(std::nullopt).expectOpen(std::nullopt);
    click("gm");
    EXPECT_FALSE(control<QToolButton>("view3d")->isEnabled());
    click("view3d");
    EXPECT_FALSE(view->isVisible());
}

TEST_F(View3DWindowTest, ShowsTheViewerTileChosenOnTheMapInTheChosenDirection)
{
    EXPECT_FALSE(menuItem("save3Dpicture1")->isEnabled());
    click("view3d");
    ASSERT_TRUE(view->isVisible());
    EXPECT_TRUE(menuItem("save3Dpicture1")->isEnabled());
    QWidget* mark = mapPicture()->findChild<QWidget*>("Shape7");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisibleTo(mapPicture()));

    // Map tiles are 9 pixels here, so pixel (49, 29) falls on tile (5, 3).
    press(mapPicture(), QPoint(5 * 9 + 4, 3 * 9 + 2));
    EXPECT_EQ(view->viewer(), (MapTile{5, 3}));
    // The mark goes to the tile's top-left corner, 5 × 9 and 3 × 9.
    EXPECT_EQ(mark->pos(), QPoint(45, 27));
    EXPECT_EQ(part<QLabel>("lb1")->text(), "At (5 , 3)");
    EXPECT_EQ(view->picture(), expected({5, 3}, Facing::North));
    EXPECT_EQ(shownPicture(),
              toQImage(view->picture(), form->resources()->palette()).convertToFormat(QImage::Format_RGB32));

    part<QToolButton>("be")->click();
    // The button for the current direction is disabled and the others enabled.
    EXPECT_FALSE(part<QToolButton>("be")->isEnabled());
    EXPECT_TRUE(part<QToolButton>("bn")->isEnabled());
    EXPECT_EQ(view->picture(), expected({5, 3}, Facing::East));

    part<QToolButton>("locked")->click();
    press(mapPicture(), QPoint(9 * 9, 9 * 9));
    EXPECT_EQ(view->viewer(), (MapTile{5, 3})) << "Fixed View keeps the viewer";
}

TEST_F(View3DWindowTest, OpensAtThePlayerStartFacingItsWayAndAWallSeenFromInsideIsTheWall)
{
    // Player start value 20 in the objects plane at tile (6, 7).
    form->document().beginChange().setCell(1, 6, 7, 20); // the player starts facing east
    click("view3d");
    EXPECT_EQ(view->viewer(), (MapTile{6, 7}));
    EXPECT_EQ(view->facing(), Facing::East);
    EXPECT_FALSE(part<QToolButton>("be")->isEnabled());
    EXPECT_EQ(view->picture(), expected({6, 7}, Facing::East));

    // Standing in the corner wall, the view is that wall, not the level behind it.
    press(mapPicture(), QPoint(4, 4));
    ASSERT_EQ(view->viewer(), (MapTile{0, 0}));
    std::set<std::uint8_t> colours;
    // Samples near the top and bottom rows every 7 columns; floor and ceiling alone would give at
    // most two indices.
    for (int x = 0; x < view->picture().width; x += 7) {
        colours.insert(view->picture().at(x, 2));
        colours.insert(view->picture().at(x, view->picture().height - 3));
    }
    EXPECT_GT(colours.size(), 2u) << "the wall's texture, not the floor and ceiling colours";
}

TEST_F(View3DWindowTest, MouseButtonsEnlargeOneToFiveTimes)
{
    click("view3d");
    auto* picture = part<QLabel>("Image1");
    // Six left presses but the factor stops at 5: 340 × 5 by 170 × 5.
    for (int i = 0; i < 6; ++i) {
        press(picture, QPoint(3, 3));
    }
    EXPECT_EQ(view->factor(), 5);
    EXPECT_EQ(picture->size(), QSize(1700, 850));
    // Six right presses bring it back down to 1 and no lower.
    for (int i = 0; i < 6; ++i) {
        press(picture, QPoint(3, 3), Qt::RightButton);
    }
    EXPECT_EQ(view->factor(), 1);
    EXPECT_EQ(picture->size(), QSize(340, 170));
}

TEST_F(View3DWindowTest, PickedColoursGoIntoTheDefinitionsHeaderAndSaveWithIt)
{
    click("view3d");
    press(mapPicture(), QPoint(5 * 9 + 4, 3 * 9 + 2)); // on the floor
    part<QToolButton>("sb1")->click();
    auto* squares = part<QLabel>("Image2");
    ASSERT_TRUE(squares->isVisible());
    // Squares are 6 pixels with 16 to a row, so column 8 of row 2 is index 2 × 16 + 8 = 40.
    press(squares, QPoint(8 * 6 + 2, 2 * 6 + 2)); // index 40
    EXPECT_FALSE(squares->isVisible());
    EXPECT_EQ(form->resources()->definitions().floorColour(), 40);
    // Pixel (10, 169) lies in the floor area of the 170-row picture.
    EXPECT_EQ(view->picture().at(10, 169), 40);
    part<QToolButton>("sb2")->click();
    press(squares, QPoint(0, 6 + 1)); // index 16
    EXPECT_EQ(form->resources()->definitions().ceilingColour(), 16);
    // Header columns 36 to 43 hold ceiling + floor × 10000, here 16 + 400000.
    EXPECT_EQ(numberIn(form->resources()->definitions().header(), 36, 43), 16 + 40 * 10000);

    // "Save colors" saves as SAVE FILE does: through its dialog, proposing
    // the definitions file in use, never over it unasked.
    const std::filesystem::path inUse = form->resources()->files().definitions;
    const Bytes supplied = readFile(inUse);
    part<QToolButton>("sb1")->click();
    // A cancelled save dialog must leave the definitions file in use untouched.
    dialogs.expectSave(std::nullopt, "Save Descriptions file");
    part<QToolButton>("sav")->click();
    EXPECT_EQ(dialogs.fileDialogsShown().back().fileName, inUse.filename());
    EXPECT_EQ(dialogs.fileDialogsShown().back().initialFolder, inUse.parent_path());
    EXPECT_EQ(readFile(inUse), supplied);
    const auto chosen = game / "colours.txt";
    part<QToolButton>("sb1")->click();
    dialogs.expectSave(chosen, "Save Descriptions file");
    part<QToolButton>("sav")->click();
    // Saving to a chosen file writes there, still not over the file in use.
    EXPECT_EQ(readFile(inUse), supplied);
    const DefinitionsReading saved = readDefinitionsFile(chosen);
    EXPECT_EQ(Definitions(saved.lines).floorColour(), 40);
    EXPECT_EQ(Definitions(saved.lines).ceilingColour(), 16);
    // The next save proposes the file chosen last.
    part<QToolButton>("sb1")->click();
    dialogs.expectSave(std::nullopt, "Save Descriptions file");
    part<QToolButton>("sav")->click();
    EXPECT_EQ(dialogs.fileDialogsShown().back().fileName, chosen.filename());

    part<QToolButton>("cancel")->click();
    // Cancel drops both picked colours; the floor colour reads back as 256.
    EXPECT_EQ(form->resources()->definitions().floorColour(), 256);
    EXPECT_EQ(numberIn(form->resources()->definitions().header(), 36, 43), 0) << "no colours: nothing stored";
    EXPECT_EQ(view->picture().at(10, 169), 25);
}

TEST_F(View3DWindowTest, SavesThe3DPictureAsShownAndTheLevelsPicture)
{
    click("view3d");
    // One left press doubles the picture to 680 by 340.
    press(part<QLabel>("Image1"), QPoint(3, 3)); // factor 2
    dialogs.expectSave(game / "view.bmp", "Save level map as picture");
    menuItem("save3Dpicture1")->trigger();
    const Bytes saved = readFile(game / "view.bmp");
    EXPECT_EQ(saved, view3DBmp(enlarged(view->picture(), 2), form->resources()->palette()));
    // An 8-bit bitmap: a 54-byte header and 1024-byte palette, then one byte per pixel at 680 ×
    // 340 (rows of 680 need no padding).
    EXPECT_EQ(saved.size(), 1078u + 680u * 340u);
    EXPECT_EQ(dialogs.fileDialogsShown().back().filter, "Bitmap [*.bmp)|*.bmp");
    EXPECT_EQ(dialogs.fileDialogsShown().back().initialFolder, game.path());

    dialogs.expectSave(game / "level.bmp", "Save level map as picture");
    menuItem("savelevelimage1")->trigger();
    const Bytes level = readFile(game / "level.bmp");
    EXPECT_EQ(level, bmpFile(form->mapPicture()));
    // A 24-bit bitmap of the 64 × 9 = 576 pixel square map picture.
    EXPECT_EQ(level.size(), 54u + 576u * 576u * 3u);
}

} // namespace wolf::maps::test
