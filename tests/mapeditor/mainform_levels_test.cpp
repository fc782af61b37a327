/*
 * Tests the map-wide operations of the window: changing map compression, ignoring floor/ceiling
 * structures, finding levels by size in an untagged file, and the level-count panel. Helpers
 * script the pop-up windows through whenShown. A handler is registered before the menu action or
 * click that opens its window, and it sets the controls and presses a button. saveQuestion builds
 * the confirmation text shared by the compression tests. The LevelCountPanel fixture adds
 * openPanel, which unlocks the panel's fields through its expert warning.
 */
#include "mapwindow.h"

#include "mapeditor/ui/compressionwindow.h"
#include "mapeditor/ui/sizeprompt.h"

#include "common/files.h"

#include <QRadioButton>

#include <QSpinBox>
#include <algorithm>

namespace wolf::maps::test {

namespace {

std::string saveQuestion(const std::string& compression)
{
    // The compression word is spliced into the fixed question; for example "new rlew" gives
    // "...with new rlew compression and !ID! tags. Save now?".
    return "When gamemaps are saved, it will be with " + compression + " compression and !ID! tags. Save now?";
}

void chooseCompression(const char* radio)
{
    // The handler runs when the CompressionWindow appears, so it must be registered before "Ch1"
    // is triggered. It clicks the radio button first, then OK.
    whenShown<CompressionWindow>("CompressionWindow", [radio](CompressionWindow* window) {
        window->findChild<QRadioButton*>(radio)->click();
        window->findChild<QToolButton*>("OK")->click();
    });
}

TEST_F(MapWindow, ChangeMapCompressionSavesEveryLevelUnchangedInTheChosenCompression)
{
    open();
    // These are the level words before any change; every pass below must reproduce them exactly.
    const auto original = levelWords(*openMap(mapPath, 3).file);
    const struct {
        const char* radio;
        const char* question;
        Compression written;
    } cases[] = {
        {"rb2", "new Carmack", Compression::Carmack},
        {"rb1", "new rlew", Compression::Rlew},
        {"rb0", "no", Compression::None},
    };
    // The cases run in turn on the same file, so each save starts from the compression the
    // previous one wrote. The level contents must still equal the original every time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        chooseCompression(c.radio);
        // The save is confirmed and the backup declined, so the only remaining dialog is the "Maps
        // saved" notice.
        dialogs.expectConfirm(saveQuestion(c.question), true)
            .expectConfirm("No backup. Create one?", false)
            .expectInfo("Maps saved");
        control<QAction>("Ch1")->trigger();
        EXPECT_TRUE(dialogs.done());
        const OpenResult reopened = openMap(mapPath, 3);
        ASSERT_TRUE(reopened.file);
        // Reopening checks the compression actually on disk, not just the window's choice.
        EXPECT_EQ(reopened.file->sourceCompression(), c.written);
        EXPECT_EQ(levelWords(*reopened.file), original);
    }
}

TEST_F(MapWindow, TheCompressionWindowShowsTheCurrentChoiceAndADeclinedSaveKeepsIt)
{
    open();
    whenShown<CompressionWindow>("CompressionWindow", [](CompressionWindow* window) {
        // The fixture map is uncompressed, so the window opens with "no compression" (rb0)
        // checked.
        EXPECT_TRUE(window->findChild<QRadioButton*>("rb0")->isChecked());
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        window->findChild<QRadioButton*>("rb2")->click();
        window->findChild<QToolButton*>("OK")->click();
    });
    // Declining the save leaves the file byte for byte as it was, but the new choice stays
    // pending, which is why "bt8" is enabled.
    dialogs.expectConfirm(saveQuestion("new Carmack"), false);
    const Bytes before = readFile(mapPath);
    control<QAction>("Ch1")->trigger();
    EXPECT_EQ(readFile(mapPath), before);
    EXPECT_TRUE(control<QToolButton>("bt8")->isEnabled());

    // "Save Maps" now saves with the new choice.
    dialogs.expectConfirm(saveQuestion("new Carmack"), false);
    // Save Maps then asks with the Carmack wording, which shows the declined choice was kept.
    click("bt8");
    EXPECT_TRUE(dialogs.done());
}

// Version 1.0 reads MAPTEMP with RLEW alone: the window does not offer Carmack.
TEST_F(MapWindow, AMaptempFileIsNotOfferedCarmack)
{
    // The GAMEMAPS file is removed so only the MAPTEMP file and its MAPHEAD remain to be opened.
    const auto fixture = uncompressedMap(Layout::Maptemp, {roomsLevel("Wolf1 Map1", 1)});
    std::filesystem::remove(mapPath);
    mapPath = game.write("MAPTEMP.WL6", fixture.map);
    game.write("MAPHEAD.WL6", fixture.maphead());
    open();
    whenShown<CompressionWindow>("CompressionWindow", [](CompressionWindow* window) {
        // Carmack (rb2) is disabled for this layout while RLEW stays on offer.
        EXPECT_FALSE(window->findChild<QRadioButton*>("rb2")->isEnabled());
        EXPECT_TRUE(window->findChild<QRadioButton*>("rb1")->isEnabled());
        window->findChild<QRadioButton*>("rb1")->click();
        window->findChild<QToolButton*>("OK")->click();
    });
    dialogs.expectConfirm(saveQuestion("new rlew"), false);
    control<QAction>("Ch1")->trigger();
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapWindow, IgnoringFloorsSavesUniformThirdPlanesUntilSB6TurnsThemBackOn)
{
    open();
    // With floors ignored, the save question gains the "ignoring floor/ceiling structures" phrase
    // and always uses no compression.
    dialogs
        .expectConfirm("When gamemaps are saved, it will be with no compression and !ID! tags, ignoring floor/ceiling "
                       "structures. Save now?",
                       true)
        .expectConfirm("No backup. Create one?", false)
        .expectInfo("Maps saved");
    control<QAction>("Ignorefakefloorceilings1")->trigger();
    EXPECT_TRUE(dialogs.done());
    const auto saved = levelWords(*openMap(mapPath, 3).file);
    for (const auto& level : saved) {
        // The first two words are width and height. A 64 x 64 level has 4096 cells per plane, so
        // it must hold 2 + 3 * 4096 words.
        const std::size_t cells = std::size_t{level[0]} * level[1];
        ASSERT_EQ(level.size(), 2 + 3 * cells);
        // The last plane, the floor/ceiling one, must be all zeros after ignoring floors.
        EXPECT_TRUE(std::all_of(level.end() - static_cast<std::ptrdiff_t>(cells), level.end(),
                                [](std::uint16_t code) { return code == 0; }));
    }
    auto* floors = control<QToolButton>("SB6");
    EXPECT_TRUE(floors->isVisibleTo(form.get()));
    // After the save, "SB6" stays visible and reads "ignore" until the user turns floors back on.
    EXPECT_EQ(floors->text(), "ignore");

    // Confirming the question re-enables floor/ceiling structures and hides "SB6".
    dialogs.expectConfirm("Do you want to work with floor/ceiling structures?", true);
    click("SB6");
    EXPECT_FALSE(floors->isVisibleTo(form.get()));
    EXPECT_TRUE(dialogs.done());
}

// A one-level GAMEMAPS of 32 x 32 whose tags are damaged and which has no
// MAPHEAD: only the header scan with the right size finds the level.
std::filesystem::path untaggedMap(const TempFolder& folder)
{
    Bytes map = uncompressedMap(Layout::Gamemaps, {roomsLevel("Small", 4, 32, 32)}).map;
    // The scan tries each start position; wherever idTag begins, its second byte is set to 'X', so
    // no tag is found when the file is opened.
    for (std::size_t at = 0; at + 4 <= map.size(); ++at) {
        if (std::equal(idTag.begin(), idTag.end(), map.begin() + static_cast<std::ptrdiff_t>(at))) {
            map[at + 1] = 'X';
        }
    }
    return folder.write("GAMEMAPS.WL1", map);
}

void answerSizePrompt(std::optional<LevelSize> size)
{
    // The prompt always opens at 64 x 64. An empty size presses Cancel; otherwise the entered size
    // is accepted.
    whenShown<SizePrompt>("SizePrompt", [size](SizePrompt* prompt) {
        auto* width = prompt->findChild<QSpinBox*>("sex");
        auto* height = prompt->findChild<QSpinBox*>("sey");
        EXPECT_EQ(width->value(), 64);
        EXPECT_EQ(height->value(), 64);
        if (!size) {
            prompt->findChild<QToolButton*>("Cancel")->click();
            return;
        }
        width->setValue(size->width);
        height->setValue(size->height);
        prompt->findChild<QToolButton*>("Accept")->click();
    });
}

TEST_F(MapWindow, TheSizePromptFindsLevelsOfTheSizeEntered)
{
    TempFolder other;
    const std::filesystem::path untagged = untaggedMap(other);
    // The remembered file lets "gm" open it directly, with no file dialog queued.
    form->setRememberedFile(untagged);
    answerSizePrompt(LevelSize{32, 32});
    dialogs.expectInfo(floorsMessage);
    click("gm");
    EXPECT_TRUE(dialogs.done());
    ASSERT_TRUE(form->document().isOpen());
    EXPECT_EQ(form->document().level().width(), 32);
    // A file found through the size scan is reported as having no MAPHEAD but still trusted.
    EXPECT_EQ(form->document().panelMessage(), "No mapheadfile  but trustworthy");
}

TEST_F(MapWindow, CancellingTheSizePromptOpensNothing)
{
    TempFolder other;
    form->setRememberedFile(untaggedMap(other));
    answerSizePrompt(std::nullopt);
    // Cancelling the prompt ends in a fatal-error message, leaves no document open and keeps "gm"
    // usable for another try.
    dialogs.expectError("Fatal error: No mapheadfile ");
    click("gm");
    EXPECT_TRUE(dialogs.done());
    EXPECT_FALSE(form->document().isOpen());
    EXPECT_TRUE(control<QToolButton>("gm")->isEnabled());
}

class LevelCountPanel : public MapWindow {
protected:
    // openPanel shows the panel via "cnl" and then clicks "Image17". Its dialogs are queued after
    // the trigger, since showing the panel asks nothing.
    void openPanel()
    {
        open();
        control<QAction>("cnl")->trigger();
        dialogs
            .expectConfirm("Changing the number of levels or their sizes may RUIN your mod"
                           " and is strictly for experts. Continue anyway?",
                           true)
            .expectInfo("Max level size is 286 x 286 tiles");
        click("Image17");
    }
    // field looks up one of the panel's spin boxes by name, such as "levels", "spx" or "spy".
    QSpinBox* field(const char* name) { return control<QSpinBox>(name); }
};

TEST_F(LevelCountPanel, OpensLockedWithTheLevelCountAndSize)
{
    open();
    control<QAction>("cnl")->trigger();
    EXPECT_TRUE(control<QWidget>("Panel7")->isVisibleTo(form.get()));
    EXPECT_EQ(field("levels")->value(), 3);
    EXPECT_EQ(field("spx")->value(), 64);
    EXPECT_EQ(field("spy")->value(), 64);
    // Until the warning is accepted, the size fields and "exec" stay locked.
    EXPECT_FALSE(field("spx")->isEnabled());
    EXPECT_FALSE(control<QToolButton>("exec")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("bt8")->isEnabled());

    dialogs.expectConfirm("Changing the number of levels or their sizes may RUIN your mod"
                          " and is strictly for experts. Continue anyway?",
                          false);
    // Declining the warning from "Image17" closes the panel.
    click("Image17");
    EXPECT_FALSE(control<QWidget>("Panel7")->isVisibleTo(form.get()));
    EXPECT_TRUE(dialogs.done());
}

TEST_F(LevelCountPanel, ExecuteResizesTheLevelWhenKept)
{
    openPanel();
    EXPECT_TRUE(field("spx")->isEnabled());
    // The test keeps the old bottom-right cell to prove widening keeps existing tiles in place.
    const std::uint16_t corner = form->document().level().cell(0, 63, 63);
    field("spx")->setValue(128);
    dialogs.expectConfirm("Keep the changes?", true);
    click("exec");
    EXPECT_EQ(form->document().level().width(), 128);
    EXPECT_EQ(form->document().level().cell(0, 63, 63), corner);
    // Tiles in the new area, such as 100,10, start as 0.
    EXPECT_EQ(form->document().level().cell(0, 100, 10), 0);
    EXPECT_EQ(form->mapPicture().width, 128 * tilePitch);

    field("spy")->setValue(20);
    // A declined resize restores both the level height and the spin box to 64.
    dialogs.expectConfirm("Keep the changes?", false);
    click("exec");
    EXPECT_EQ(form->document().level().height(), 64);
    EXPECT_EQ(field("spy")->value(), 64);
    EXPECT_EQ(form->mapPicture().height, 64 * tilePitch);
    EXPECT_TRUE(dialogs.done());
}

TEST_F(LevelCountPanel, ExecuteAppendsLevelsAndReopensTheMapFile)
{
    openPanel();
    field("levels")->setValue(5);
    // Five levels is not 2, 21 or a multiple of 10, so the plausibility question appears.
    // Answering No resets the field to 3 and leaves the list alone.
    dialogs.expect(MessageKind::Information, "The number of levels is usually 2 or 21 or a multiple of 10. Continue?",
                   Buttons::YesNo, Answer::No);
    click("exec");
    EXPECT_EQ(field("levels")->value(), 3);
    EXPECT_EQ(control<FixedPitchList>("lbx1")->count(), 3);

    field("levels")->setValue(5);
    // Answering Yes writes the map and reopens it, so the backup, rename and floors dialogs follow
    // in that order.
    dialogs
        .expect(MessageKind::Information, "The number of levels is usually 2 or 21 or a multiple of 10. Continue?",
                Buttons::YesNo, Answer::Yes)
        .expectConfirm("No backup. Create one?", false)
        .expectConfirm("Rename game files to *.WL0 ?", false)
        .expectInfo(floorsMessage);
    click("exec");
    EXPECT_TRUE(dialogs.done());
    auto* list = control<FixedPitchList>("lbx1");
    ASSERT_EQ(list->count(), 5);
    // List entries show a padded level number followed by the level name, which new levels take as
    // "level N".
    EXPECT_EQ(list->item(4)->text(), "   5 level   5");
    EXPECT_EQ(openMap(mapPath, 3).file->levelCount(), 5);
}

} // namespace

} // namespace wolf::maps::test
