// The ways out of the editor and the files another opening uses: every mode
// can be left without a restart, and nothing of another game is taken unasked.
#include "gamemapreader.h"
#include "mapwindow.h"
#include "savedgamefixture.h"
#include "view/viewfixture.h"

#include "mapeditor/definitions/definitionschoice.h"
#include "mapeditor/mapfile/lvlfile.h"
#include "mapeditor/ui/editorpanel.h"

#include "common/backup.h"
#include "common/files.h"
#include "common/settings.h"

#include "support/recordingport.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace wolf::maps::test {

namespace {

// Adds helpers to the MapWindow fixture for the map picture, tile clicks and the editor panel.
class MapEditorWindow : public MapWindow {
protected:
    QLabel* mapPicture()
    {
        // More than one label may be named "Image1"; only the one in the main window is the map
        // picture.
        for (QLabel* label : form->findChildren<QLabel*>("Image1")) {
            if (label->window() == form.get()) {
                return label;
            }
        }
        return nullptr;
    }
    // A click of the left button on tile (x, y) of the map.
    void clickTile(int x, int y)
    {
        // Four pixels into the tile, so the click lands inside tile (x, y) and not on its edge.
        const QPointF at(x * tilePitch + 4, y * tilePitch + 4);
        QWidget* map = mapPicture();
        // A press with the left button down, then a release with no button down, as a real click
        // sends.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, map->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(map, &event);
        }
    }
    EditorPanel* editorPanel() { return control<EditorPanel>("EditorPanel"); }
    // Editing needs both the editor open and its panel visible in the main window.
    bool editing() { return form->editor().isOpen() && editorPanel()->isVisibleTo(form.get()); }
    // EDIT, the Paint tool, and one tile painted with the left item (0).
    void paintTile(int x, int y)
    {
        if (!form->editor().isOpen()) {
            click("edith");
        }
        // bt11 selects the Paint tool, and is clicked only when another tool is active.
        if (form->editor().tool() != Tool::Paint) {
            editorPanel()->bt11->click();
        }
        clickTile(x, y);
    }
    Bytes savedGame()
    {
        SavedGameFixture fixture(true);
        fixture.addRoom();
        // One actor for the saved game fixture, which is then built into file bytes.
        fixture.addActor({1, 3, 2, 10, 12, 0});
        return fixture.build();
    }
};

// "Test in game" plays the level shown as edited, saved or not; "Test from
// here" starts the player on the tile last clicked, in the copy only.
TEST_F(MapEditorWindow, TestInGamePlaysTheLevelAsEditedAndTestFromHereMovesOnlyTheCopysStart)
{
    open();
    const wolf::test::RecordingPort port(work, "GAMEMAPS.WL6 MAPHEAD.WL6");
    // The recording port records what the game is started with, including copies of the two map
    // files.
    port.chooseFor(work.path(), game.path());
    const Bytes gameMaps = readFile(mapPath);
    paintTile(0, 0);
    const std::uint16_t painted = form->document().level().cell(0, 0, 0);
    click("TestInGame");
    ASSERT_NE(port.waitForRecord().find(" 0 "), std::string::npos);
    // Reads the levels from the copies the game was given, not from the map file on disk.
    const auto played = [&port] {
        return GameMapReader(port.played("GAMEMAPS.WL6"), Layout::Gamemaps).levels(port.played("MAPHEAD.WL6"));
    };
    // Entry 2 holds cell (0, 0) of plane 0, and the painted tile must already be in the copy.
    EXPECT_EQ(played().at(0).at(2), painted);
    // The map on disk is unchanged: playing does not save.
    EXPECT_EQ(readFile(mapPath), gameMaps);

    click("edith");
    QAction* fromHere = control<QToolButton>("TestInGame")->menu()->findChild<QAction*>("TestFromHereEast");
    clickTile(16, 5); // a wall
    dialogs.expectInfo("Click a tile of the map that is no wall and no door first: the player starts there.");
    fromHere->trigger();
    clickTile(5, 5);
    // The old record is removed so that waitForRecord waits for the restart.
    std::filesystem::remove(port.record());
    dialogs.expectConfirm("The game is still running. Restart it with the current changes?", true);
    fromHere->trigger();
    ASSERT_FALSE(port.waitForRecord().empty());
    constexpr std::size_t side = 64;
    // Entry 2 + 64 × 64 + 5 × 64 + 5 skips plane 0's 4096 cells and lands on row 5, column 5 of
    // plane 1.
    EXPECT_EQ(played().at(0).at(2 + side * side + 5 * side + 5), 20); // the start, facing east
    // The player start is set only in the copy, so the document's object plane stays 0 at (5, 5).
    EXPECT_EQ(form->document().level().cell(1, 5, 5), 0);
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapEditorWindow, EditPressedAgainLeavesTheEditorAndOpeningStaysReachable)
{
    open();
    click("edith");
    ASSERT_TRUE(editing());
    EXPECT_TRUE(control<QToolButton>("gm")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("edith")->isEnabled());

    const std::uint16_t wall = form->document().level().cell(0, 0, 0);
    paintTile(0, 0);
    EXPECT_NE(form->document().level().cell(0, 0, 0), wall);
    click("edith");
    EXPECT_FALSE(editing());
    EXPECT_EQ(form->editor().tool(), Tool::None);
    EXPECT_TRUE(control<QToolButton>("gm")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("edith")->isEnabled());
    EXPECT_EQ(form->document().levelChanges(), 1) << "closing the editor keeps the change";

    // Opening while editing asks to keep the change, then leaves the editor.
    click("edith");
    // The change is declined, then the same map is reopened.
    dialogs.expectConfirm("Keep the changes?", false).expectOpen(mapPath, "Open game-maps").expectInfo(floorsMessage);
    // Two further open dialogs are answered with no file.
    dialogs.expectOpen(std::nullopt).expectOpen(std::nullopt);
    click("gm");
    EXPECT_FALSE(editing());
    EXPECT_EQ(form->document().level().cell(0, 0, 0), wall);
    EXPECT_TRUE(control<QToolButton>("gm")->isEnabled());
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapEditorWindow, OpeningASavedGameLeavesTheEditorAndNoToolChangesItsLevel)
{
    open();
    paintTile(0, 0);
    const auto save = game.write("SAVEGAM0.WL6", savedGame());
    // The painted change is kept, then closing without saving is confirmed before the saved game
    // opens.
    dialogs.expectConfirm("Keep the changes?", true)
        .expectConfirm("Close without saving?", true)
        .expectOpen(save, "Open saved game");
    control<QAction>("OpenSavegamefile1")->trigger();
    ASSERT_NE(form->document().savedGame(), nullptr);
    EXPECT_FALSE(editing());

    // "entry list" shows the panels; the tools stay off.
    click("edith");
    ASSERT_TRUE(editing());
    EXPECT_EQ(form->editor().tool(), Tool::None);
    EXPECT_FALSE(editorPanel()->bt11->isEnabled());
    EXPECT_FALSE(editorPanel()->Edit6->isEnabled());
    const LevelBuffer shown = form->document().level();
    // With a saved game shown, a click on a tile changes neither the level nor the change count.
    clickTile(10, 12);
    EXPECT_EQ(form->document().level().cell(1, 10, 12), shown.cell(1, 10, 12));
    EXPECT_EQ(form->document().levelChanges(), 0);

    // "Open Mapfile" ends both.
    dialogs.expectInfo(floorsMessage);
    click("gm");
    EXPECT_EQ(form->document().savedGame(), nullptr);
    EXPECT_FALSE(editing());
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapEditorWindow, RestoreAndTheLevelCountPanelLeaveTheEditor)
{
    open();
    paintTile(3, 3);
    tick();
    // Saving with no backup: a backup is created, so the restore that follows has one to use.
    dialogs.expectConfirm(saveNow, true).expectConfirm("No backup. Create one?", true).expectInfo("Maps saved");
    click("bt8");
    ASSERT_TRUE(editing());
    dialogs.expectConfirm("Restore from " + backupDescription(mapPath) + "?", true)
        .expectInfo(floorsMessage)
        .expectConfirm("Delete backup?", false);
    click("restore");
    EXPECT_FALSE(editing());
    EXPECT_TRUE(control<QToolButton>("gm")->isEnabled());

    click("edith");
    ASSERT_TRUE(editing());
    // The "cnl" action also leaves the editor.
    control<QAction>("cnl")->trigger();
    EXPECT_FALSE(editing());
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapEditorWindow, UndoOfAnImportTakesItOutOfTheLevelStore)
{
    open();
    chooseLevel(1);
    const LevelBuffer before = form->document().level();
    LevelBuffer other;
    other.setSize(64, 64);
    other.setPlanes(3);
    other.setCell(0, 5, 5, 42);
    const auto lvl = game.write("other.lvl", exportLevelFile(other));
    dialogs.expectOpen(lvl, "Open Floedit level file").expectConfirm("Keep the new level?", true);
    click("fe");
    EXPECT_EQ(form->document().level().width(), 64);
    // The imported level is 64 wide and the level it replaced is 48 wide, so the width shows which
    // one is in place.
    ASSERT_TRUE(control<QToolButton>("UNDO")->isEnabled());
    click("UNDO");
    EXPECT_EQ(form->document().level().width(), 48);

    // No question: the level store holds the level shown.
    chooseLevel(2);
    chooseLevel(1);
    EXPECT_EQ(form->document().level().width(), before.width());
    EXPECT_EQ(form->document().level().cell(0, 5, 5), before.cell(0, 5, 5));
    tick();
    dialogs.expectConfirm(saveNow, true).expectConfirm("No backup. Create one?", false).expectInfo("Maps saved");
    click("bt8");
    LevelBuffer saved;
    const OpenResult reopened = openMap(mapPath, 3);
    (void)reopened.file->store().load(reopened.file->store().filePositionOf(1), saved, LoadOptions{});
    EXPECT_EQ(saved.width(), 48);
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapEditorWindow, ThePageFileIsTheOneBesideTheMapInAnyLetterCase)
{
    // Another game's page file is remembered; this game has none.
    TempFolder otherGame;
    const auto otherVswap = otherGame.write("VSWAP.SDM", patternPageFile(20, {50, 60, 70}).data);
    SharedSettings settings;
    settings.setLine(5, otherVswap.string());
    settings.save(work / SharedSettings::fileName);
    form =
        std::make_unique<TForm1>(ProgramFolders{work.path(), work.path()}, Services{{dialogs, desktop, clock}, random});
    open();
    ASSERT_NE(form->resources(), nullptr);
    EXPECT_FALSE(form->resources()->hasPages());
    auto* panel = control<QLabel>("Panel1");
    EXPECT_TRUE(panel->isVisibleTo(form.get()));
    EXPECT_EQ(panel->text(), "No VSWAP.WL6 beside the map file: symbols only.");

    // A page file in lower case is this game's.
    game.write("vswap.wl6", patternPageFile(20, {50, 60, 70}).data);
    dialogs.expectOpen(mapPath, "Open game-maps").expectInfo(floorsMessage);
    dialogs.expectOpen(std::nullopt).expectOpen(std::nullopt);
    click("gm");
    EXPECT_TRUE(form->resources()->hasPages());
    EXPECT_EQ(form->resources()->files().vswap, game / "vswap.wl6");
    EXPECT_FALSE(panel->isVisibleTo(form.get()));
    EXPECT_TRUE(close());
    EXPECT_EQ(SharedSettings::load(work / SharedSettings::fileName).line(5), (game / "vswap.wl6").string());
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapEditorWindow, AnotherGameGetsTheDefinitionsThatSuitIt)
{
    // wt.ini remembers another game and its definitions.
    TempFolder otherGame;
    SharedSettings settings;
    settings.setLine(1, otherGame.write("GAMEMAPS.WL1", Bytes(100, 0)).string());
    settings.setLine(3, (work / "BRAKMIR" / "wolfensteinSW.txt").string());
    settings.save(work / SharedSettings::fileName);
    form =
        std::make_unique<TForm1>(ProgramFolders{work.path(), work.path()}, Services{{dialogs, desktop, clock}, random});
    open(); // as the command line opens a file
    // The definitions come from suggestDefinitions for this game, not from the remembered line.
    EXPECT_EQ(form->resources()->files().definitions.filename(), suggestDefinitions(3, false).fileName);
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapEditorWindow, UndoTakesBackAWholeRenameAndADiscardedRenameLeavesTheList)
{
    open();
    click("edith");
    QLineEdit* title = editorPanel()->Edit6;
    title->setFocus();
    title->selectAll();
    // Typing "Cellar" letter by letter; one undo must take back the whole rename, not only its
    // last letter.
    for (const char letter : std::string("Cellar")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(letter)));
        QApplication::sendEvent(title, &key);
    }
    ASSERT_EQ(form->document().title(), "Cellar");
    click("UNDO");
    EXPECT_EQ(form->document().title(), "Wolf1 Map1");

    title->selectAll();
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, "X");
    QApplication::sendEvent(title, &key);
    // Declining the change when switching levels must leave the old title in the level list.
    dialogs.expectConfirm("Keep the changes?", false);
    chooseLevel(1);
    EXPECT_TRUE(control<FixedPitchList>("lbx1")->item(0)->text().endsWith("Wolf1 Map1"));
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapEditorWindow, ASavedGameOpenedFirstIsCountedAsTheGameKeptIt)
{
    const auto save = game.write("SAVEGAM3.WL6", savedGame());
    game.write("VSWAP.WL6", patternPageFile(20, {50, 60, 70}).data);
    dialogs.expectOpen(save, "Open saved game");
    control<QAction>("OpenSavegamefile1")->trigger();
    const SavedGame* shown = form->document().savedGame();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(control<QToolButton>("spb5")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("view3d")->isEnabled());
    // The label ends with the actor count of the saved game shown.
    EXPECT_TRUE(control<QLabel>("Label27")->text().endsWith(QString::number(shown->actors) + " actors"))
        << control<QLabel>("Label27")->text().toStdString();
    EXPECT_GT(shown->actors, 0);
    EXPECT_TRUE(dialogs.done());
}

} // namespace

} // namespace wolf::maps::test
