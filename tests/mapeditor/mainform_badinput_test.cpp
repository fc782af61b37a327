/*
 * Tests that opening damaged input through the map window gives a message naming the file, leaves
 * the file unchanged and keeps the window usable. Each test damages one input, a MAPHEAD, a level
 * record, a page file or the definition texts, then opens through the MapWindow fixture or the
 * open button. Each then checks the message or panel text, the bytes on disk and that the map is
 * still drawn or still open.
 */
#include "mapwindow.h"

#include "pageeditor/pagefile/pagefile.h"

#include "common/error.h"
#include "common/files.h"

#include <QLabel>

namespace wolf::maps::test {

namespace {

// Damaged files the user may open: a clear message naming the file, the
// files left as they were, the window still usable.
using MapWindowBadInput = MapWindow;

TEST_F(MapWindowBadInput, ADamagedMapheadIsPassedOverByTheTagScan)
{
    // Ten bytes that the tag scan cannot use as a MAPHEAD.
    game.write("MAPHEAD.WL6", Bytes{0xCD, 0xAB, 0x10, 0x27, 0xFF, 0x7F, 0x20, 0x4E, 0xFF, 0x7F});
    const Bytes maphead = readFile(game / "MAPHEAD.WL6");
    open();
    EXPECT_EQ(control<QLabel>("Panel1")->text(),
              "Bad mapheadfile, do not worry\nNo VSWAP.WL6 beside the map file: symbols only.");
    EXPECT_TRUE(control<QLabel>("Panel1")->isVisibleTo(form.get()));
    // The three levels are still listed and the map is drawn once.
    EXPECT_EQ(control<FixedPitchList>("lbx1")->count(), 3);
    EXPECT_EQ(readFile(game / "MAPHEAD.WL6"), maphead);
    EXPECT_EQ(form->redrawCount(), 1);
}

TEST_F(MapWindowBadInput, ALevelThatDoesNotDecodeIsNamedAndTheOpenMapStays)
{
    open();
    TempFolder other;
    auto fixture = uncompressedMap(Layout::Gamemaps, {roomsLevel("Good", 1), roomsLevel("Broken", 2)});
    const std::size_t header = static_cast<std::size_t>(fixture.headerOffsets[1]);
    // Both bytes of the level's plane 0 field are set to 0xFF.
    fixture.map[header + 12] = 0xFF; // plane 0 reaches beyond the file
    fixture.map[header + 13] = 0xFF;
    const auto broken = other.write("GAMEMAPS.WL6", fixture.map);
    other.write("MAPHEAD.WL6", fixture.maphead());
    const Bytes before = readFile(broken);

    // The open dialog returns the broken map, and the error must name its path.
    dialogs.expectOpen(broken, "Open game-maps").expectErrorContaining(broken.string());
    click("gm");
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(readFile(broken), before);
    // The map opened before the failure stays open, and its level 1 is still 48 tiles wide.
    EXPECT_EQ(form->document().map().path(), mapPath);
    EXPECT_TRUE(control<QToolButton>("gm")->isEnabled());
    chooseLevel(1);
    EXPECT_EQ(form->mapPicture().width, 48 * tilePitch);
}

TEST_F(MapWindowBadInput, WithoutAPageFileTheMapIsDrawnFromSymbols)
{
    open();
    EXPECT_FALSE(form->resources()->hasPages());
    EXPECT_EQ(form->redrawCount(), 1);
    EXPECT_EQ(form->mapPicture().width, 64 * tilePitch);
}

TEST_F(MapWindowBadInput, APageFileThatIsNoneIsNamedAndTheMapShownWithSymbols)
{
    const Bytes notAPageFile{'n', 'o', 't', ' ', 'a', ' ', 'p', 'a', 'g', 'e', ' ', 'f', 'i', 'l', 'e'};
    const auto vswap = game.write("VSWAP.WL6", notAPageFile);
    std::string problem;
    // The expected warning text is taken from the page reader itself, so the test matches its
    // exact message.
    try {
        (void)page::readPageFile(notAPageFile, vswap);
    } catch (const FileError& error) {
        problem = error.what();
    }
    ASSERT_FALSE(problem.empty());
    EXPECT_NE(problem.find("VSWAP.WL6"), std::string::npos) << problem;
    // With the map remembered, no open dialog is scripted: only the floors message and the warning
    // are expected.
    form->setRememberedFile(mapPath);
    dialogs.expectInfo(floorsMessage)
        .expect(MessageKind::Warning, problem + "\nThe map is shown with symbols only.", Buttons::Ok);
    click("gm");
    EXPECT_TRUE(dialogs.done());
    EXPECT_FALSE(form->resources()->hasPages());
    EXPECT_EQ(form->redrawCount(), 1);
    EXPECT_EQ(readFile(vswap), notAPageFile);
}

TEST_F(MapWindowBadInput, DefinitionsWithBrokenLinesStillShowTheMap)
{
    // Lines of bad shape: an empty line, a lone letter, overlong and negative numbers, and a code
    // with a letter after it.
    const std::string broken = "QT2  0    0   0   0     broken test definitions\n"
                               "\n"
                               "x\n"
                               "     1 Grey stone                 0   0   0\n"
                               "999999999999 far too large code 99999999 99999 99999\n"
                               "   -7 negative code           -12  -1\n"
                               "   300O Object            1   2   3 99999 ok\n";
    // Every definition text in BRAKMIR gets the broken content, whichever one the game picks.
    for (const auto& entry : std::filesystem::directory_iterator(work / "BRAKMIR")) {
        if (entry.path().extension() == ".txt") {
            work.writeText("BRAKMIR/" + entry.path().filename().string(), broken);
        }
    }
    open();
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(form->redrawCount(), 1);
    EXPECT_EQ(readFile(work / "BRAKMIR" / "wolfenstein.txt"), Bytes(broken.begin(), broken.end()));
    chooseLevel(2);
    EXPECT_EQ(form->mapPicture().width, 100 * tilePitch);
}

} // namespace

} // namespace wolf::maps::test
