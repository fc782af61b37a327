// The shareware game, run in DOSBox, as the judge of files our cores write.

#include "common/bmpfile.h"
#include "common/files.h"
#include "common/gamerun/gamescreen.h"
#include "common/palettefile.h"
#include "common/random.h"
#include "common/ui/qimages.h"
#include "gamerunfixture.h"
#include "mapeditor/mapfile/levelcount.h"
#include "mapeditor/mapfile/mapfile.h"
#include "mapeditor/mapfile/maptexts.h"
#include "pageeditor/pagefile/pagefile.h"
#include "pageeditor/pagefile/replace.h"
#include "shippedsprite.h"
#include "support/gamedata.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <thread>

namespace wolf::game::test {
namespace {

namespace fs = std::filesystem;

constexpr int levelOne = 0;
constexpr int levelTen = 9;

Palette gamePalette()
{
    return readPaletteFile(wolf::test::sourceDataFolder() / "palettes" / "wolfenstein.pal");
}

// How a palette colour looks on the game's screen.
Rgb shown(std::uint8_t index)
{
    return shownColour(gamePalette()[index]);
}

// Palette colours the shareware start views do not show.
constexpr std::uint8_t green = 94;
constexpr std::uint8_t magenta = 183;
constexpr std::uint8_t yellow = 71;
constexpr std::uint8_t transparent = 255;

// The file of `folder` whose name starts with `prefix`.
fs::path fileStartingWith(const fs::path& folder, const std::string& prefix)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.path().extension() != ".bmp") {
            return entry.path();
        }
    }
    throw std::runtime_error("no " + prefix + "* in " + folder.string());
}

// ---- maps ----

class MapCompressionGameTest : public GameRunTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(MapCompressionGameTest, levelsOneAndTenPlayAsShipped)
{
    const fs::path saved = work("saved");
    wolfdata(
        {"maps", "save", (game() / "GAMEMAPS.WL1").string(), "--compression", GetParam(), "--out", saved.string()});
    EXPECT_NE(wolfdata({"maps", "info", (saved / "GAMEMAPS.WL1").string()}).find("Compression: " + GetParam()),
              std::string::npos);
    install(saved, {"GAMEMAPS.WL1", "MAPHEAD.WL1"});
    for (const int level : {levelOne, levelTen}) {
        const auto screen = playLevel(level, GetParam() + "-level" + std::to_string(level + 1));
        ASSERT_TRUE(screen);
        EXPECT_EQ(differingPixels(*screen, shippedScreen(level)), 0) << "level " << level + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(EachCompression, MapCompressionGameTest, ::testing::Values("none", "rlew", "carmack"));

// Says Yes to going on with an unusual level count and No to the backup and
// to renaming the game files.
class LevelCountAnswers final : public Prompts {
public:
    bool ask(MessageKind, const std::string& text) override { return text == maps::texts::levelCountUsual; }
    void tell(MessageKind, const std::string& text) override { ADD_FAILURE() << "unexpected message: " << text; }
};

TEST_F(GameRunTest, aMapFileCutToItsFirstTwoLevelsPlaysBoth)
{
    SeededRandom random(1);
    maps::OpenHooks hooks{random, [](maps::LevelSize) { return std::nullopt; }, [](int) {}};
    maps::OpenResult opened = maps::MapFile::open(game() / "GAMEMAPS.WL1", hooks);
    ASSERT_TRUE(opened.file);
    LevelCountAnswers answers;
    const fs::path workFolder = work("levelcount");
    fs::create_directories(workFolder);
    const maps::LevelCountScratch scratch{workFolder / "gamemaps.wk", workFolder / "maphead.wk"};
    ASSERT_TRUE(maps::changeLevelCount(*opened.file, {2}, scratch, answers).changed);
    EXPECT_LT(fs::file_size(game() / "GAMEMAPS.WL1"), fs::file_size(*wolf::test::realGameFile("GAMEMAPS.WL1")));
    for (const int level : {0, 1}) {
        const auto screen = playLevel(level, "cut-level" + std::to_string(level + 1));
        ASSERT_TRUE(screen);
        EXPECT_EQ(differingPixels(*screen, shippedScreen(level)), 0) << "level " << level + 1;
    }
}

// ---- page file ----

// The blue stone of the level-1 start view.
bool blueStone(Rgb c)
{
    return c.b > c.r + 40 && c.b > c.g + 40;
}

TEST_F(GameRunTest, wallsOfOneColourFillTheLevelOneStartView)
{
    const fs::path picture = work("green.bmp");
    writeFileAtomic(picture, bmpFile(IndexedImage(64, 64, green), gamePalette()));
    // Wall pages 14 … 19: the light and dark sides of the blue stone walls.
    for (int page = 14; page <= 19; ++page) {
        wolfdata({"vswap", "replace", (game() / "VSWAP.WL1").string(), "wall", std::to_string(page), picture.string(),
                  "--out", work("walls").string()});
        install(work("walls"), {"VSWAP.WL1"});
    }
    const auto screen = playLevel(levelOne, "green-walls");
    ASSERT_TRUE(screen);
    const RgbImage& shipped = shippedScreen(levelOne);
    int stone = 0;
    int painted = 0;
    for (int y = viewArea.top; y < viewArea.bottom; ++y) {
        for (int x = viewArea.left; x < viewArea.right; ++x) {
            if (blueStone(shipped.at(x, y))) {
                ++stone;
                painted += screen->at(x, y) == shown(green) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(stone, viewArea.right * 10) << "the shipped start view shows its blue walls";
    // The dead guard's uniform is of the same blue: a few pixels stay.
    EXPECT_GE(painted * 100, stone * 99) << painted << " of " << stone << " pixels of the walls in the new colour";
}

// The screen columns of the view's upper part (above the weapon) that show
// `colour`.
std::set<int> columnsShowing(const RgbImage& screen, Rgb colour)
{
    constexpr int aboveTheWeapon = 96;
    std::set<int> columns;
    for (int y = viewArea.top; y < aboveTheWeapon; ++y) {
        for (int x = viewArea.left; x < viewArea.right; ++x) {
            if (screen.at(x, y) == colour) {
                columns.insert(x);
            }
        }
    }
    return columns;
}

std::string listed(const std::set<int>& columns)
{
    std::string text;
    for (const int column : columns) {
        text += " " + std::to_string(column);
    }
    return text.empty() ? " none" : text;
}

// Sprite 95 is the dead guard lying in front of the player at the level-1
// start. A shipped sprite with its columns 31 and 40 … 44 painted in one
// colour shows where the game draws those columns; a picture with nothing
// else, encoded by our sprite encoder, must show there too.
TEST_F(GameRunTest, aSpriteOfTestColumnsShowsWhereTheShippedColumnsShow)
{
    constexpr int deadGuard = 95;
    const std::vector<int> testColumns{31, 40, 41, 42, 43, 44};
    const fs::path vswap = game() / "VSWAP.WL1";
    const page::PageFile shipped = page::readPageFile(readFile(vswap), vswap);

    // A shipped sprite that stands: its test columns opaque in upper rows,
    // which the game draws above the weapon.
    std::optional<Bytes> reference;
    for (int sprite = 0; !reference && shipped.firstSprite + sprite < shipped.firstSound; ++sprite) {
        const auto page = shipped.chunk(shipped.firstSprite + sprite);
        if (shipped.isUsed(shipped.firstSprite + sprite) && opaqueIn(page, testColumns, 8, 32)) {
            reference = recoloured(page, testColumns, magenta);
        }
    }
    ASSERT_TRUE(reference) << "no shipped sprite has columns 31 and 40 to 44 in its upper rows";
    writeFileAtomic(vswap, page::replaceSprite(shipped, deadGuard, *reference));
    const auto referenceScreen = playLevel(levelOne, "shipped-columns");
    ASSERT_TRUE(referenceScreen);
    const std::set<int> expected = columnsShowing(*referenceScreen, shown(magenta));
    ASSERT_FALSE(expected.empty()) << "the painted columns of the shipped sprite do not show";

    IndexedImage pattern(64, 64, transparent);
    for (const int column : testColumns) {
        for (int row = 0; row < 64; ++row) {
            pattern.set(column, row, magenta);
        }
    }
    writeFileAtomic(work("pattern.bmp"), bmpFile(pattern, gamePalette()));
    writeFileAtomic(vswap, shipped.data);
    wolfdata({"vswap", "replace", vswap.string(), "sprite", std::to_string(deadGuard), work("pattern.bmp").string(),
              "--out", work("sprite").string()});
    install(work("sprite"), {"VSWAP.WL1"});
    const auto screen = playLevel(levelOne, "test-columns");
    ASSERT_TRUE(screen);
    EXPECT_EQ(listed(columnsShowing(*screen, shown(magenta))), listed(expected))
        << "screen columns of sprite columns 31 and 40 to 44";
}

// ---- graphics and audio ----

TEST_F(GameRunTest, aNewStatusBarPictureFillsTheBottomOfTheScreen)
{
    // Bands of four rows, yellow and magenta: chunk 98 is the 320 x 40
    // picture the game draws at row 160.
    constexpr int barTop = 160;
    IndexedImage bar(320, 40);
    for (int y = 0; y < bar.height; ++y) {
        for (int x = 0; x < bar.width; ++x) {
            bar.set(x, y, (y / 4) % 2 == 0 ? yellow : magenta);
        }
    }
    writeFileAtomic(work("bar.bmp"), bmpFile(bar, gamePalette()));
    wolfdata({"vga", "replace", (game() / "VGAGRAPH.WL1").string(), "98", work("bar.bmp").string(), "--out",
              work("bar").string(), "--yes"});
    install(work("bar"), {"VGAGRAPH.WL1", "VGAHEAD.WL1"});
    // The numbers, the face and the weapon are drawn over it; most of it shows.
    const auto barShown = [&](const RgbImage& screen) {
        int matching = 0;
        int all = 0;
        for (int y = statusBarArea.top; y < statusBarArea.bottom; ++y) {
            for (int x = 0; x < screenWidth; ++x) {
                matching += screen.at(x, y) == shown(bar.at(x, y - barTop)) ? 1 : 0;
                ++all;
            }
        }
        return matching * 2 >= all;
    };
    EXPECT_TRUE(playUntil(levelOne, "status-bar", barShown));
}

class ReplacedChunkGameTest : public GameRunTest {
protected:
    void expectLevelOneAsShipped(const std::string& label)
    {
        const auto screen = playLevel(levelOne, label);
        ASSERT_TRUE(screen);
        EXPECT_EQ(differingPixels(*screen, shippedScreen(levelOne)), 0);
    }
};

TEST_F(ReplacedChunkGameTest, aFontReplacedByTheOtherFontLeavesTheLevelPlaying)
{
    wolfdata({"vga", "export", (game() / "VGAGRAPH.WL1").string(), work("chunks").string()});
    wolfdata({"vga", "replace", (game() / "VGAGRAPH.WL1").string(), "1",
              fileStartingWith(work("chunks"), "chunk0002").string(), "--out", work("font").string(), "--yes"});
    install(work("font"), {"VGAGRAPH.WL1", "VGAHEAD.WL1"});
    expectLevelOneAsShipped("font");
}

TEST_F(ReplacedChunkGameTest, newEightByEightTilesLeaveTheLevelPlaying)
{
    // Chunk 147, right after the pictures: 35 tiles of 64 bytes.
    wolfdata({"vga", "export", (game() / "VGAGRAPH.WL1").string(), work("chunks").string()});
    Bytes tiles = readFile(fileStartingWith(work("chunks"), "chunk0147"));
    ASSERT_EQ(tiles.size(), 35u * 64u);
    for (std::uint8_t& pixel : tiles) {
        pixel = static_cast<std::uint8_t>(~pixel);
    }
    writeFileAtomic(work("tiles.bin"), tiles);
    wolfdata({"vga", "replace", (game() / "VGAGRAPH.WL1").string(), "147", work("tiles.bin").string(), "--out",
              work("tiles").string(), "--yes"});
    install(work("tiles"), {"VGAGRAPH.WL1", "VGAHEAD.WL1"});
    expectLevelOneAsShipped("tiles");
}

TEST_F(ReplacedChunkGameTest, anAudioChunkReplacedLeavesTheLevelPlaying)
{
    // PC-speaker sound 1 becomes sound 2; the game loads them all at start.
    wolfdata({"audio", "export", (game() / "AUDIOT.WL1").string(), work("audio").string()});
    wolfdata({"audio", "replace", (game() / "AUDIOT.WL1").string(), "1", (work("audio") / "chunk0002.bin").string(),
              "--out", work("replaced").string()});
    install(work("replaced"), {"AUDIOT.WL1", "AUDIOHED.WL1"});
    expectLevelOneAsShipped("audio");
}

// ---- playing a copy ----

TEST_F(GameRunTest, playShowsTheLevelAskedForFromACopyAndLeavesTheGameFolderAlone)
{
    const auto before = folderContents(game());
    const fs::path picture = work("play-level10.png");
    const std::string said =
        wolfdata({"play", game().string(), "--level", "10", "--screenshot", picture.string(), "--seconds", "90"});
    EXPECT_NE(said.find("Screenshot saved to " + picture.string()), std::string::npos) << said;
    const RgbImage screen = loadPicture(picture);
    keepScreen(screen, "play");
    EXPECT_EQ(differingPixels(screen, shippedScreen(levelTen)), 0);
    EXPECT_EQ(folderContents(game()), before);
}

// ---- saved games ----

// A Floedit level file's plane: 64 × 64 words in column order.
std::vector<int> levelPlane(const fs::path& file, int plane)
{
    const Bytes bytes = readFile(file);
    constexpr std::size_t side = 64;
    constexpr std::size_t header = 9;
    std::vector<int> words(side * side);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::size_t at = header + (static_cast<std::size_t>(plane) * side * side + i) * 2;
        words[i] = bytes.at(at) | (bytes.at(at + 1) << 8);
    }
    return words;
}

bool isWall(int code)
{
    return code >= 1 && code < 90;
}

bool isDoor(int code)
{
    return code >= 90 && code <= 101;
}

bool isStatic(int code)
{
    return code >= 23 && code <= 74;
}

TEST_F(GameRunTest, aGameSavedByTheGameReadsAsTheGameHadIt)
{
    const fs::path saved = game() / "SAVEGAM0.WL1";
    {
        const auto running = startGame(levelOne, "savegame");
        ASSERT_TRUE(running->waitForLevel(std::chrono::seconds(90)));
        // F2 opens the save menu (the status bar goes); Return picks the
        // first slot and asks for a name.
        running->pressKeys({"F2"});
        ASSERT_TRUE(running->waitForScreen([](const RgbImage& screen) { return !statusBarShown(screen); },
                                           std::chrono::seconds(30)));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        running->pressKeys({"Return"});
        std::this_thread::sleep_for(std::chrono::seconds(1));
        running->typeText("gamerun");
        running->pressKeys({"Return"});
        // Back in the level when the file is written and closed.
        ASSERT_TRUE(running->waitForLevel(std::chrono::seconds(60)));
        keepScreen(running->screenshot(), "saved");
    }
    ASSERT_TRUE(fs::exists(saved)) << "the game wrote no saved game";
    // Kept beside the screens, for a look when the reading goes wrong.
    fs::copy_file(saved, screensFolder() / "SAVEGAM0.WL1", fs::copy_options::overwrite_existing);

    const std::string report = wolfdata({"maps", "savegame", saved.string(), "--lvl", work("saved.lvl").string()});
    wolfdata({"maps", "export-level", (game() / "GAMEMAPS.WL1").string(), "1", work("level1.lvl").string()});
    SCOPED_TRACE("wolfdata maps savegame:\n" + report);
    EXPECT_NE(report.find("Description: gamerun\n"), std::string::npos);
    EXPECT_NE(report.find("Level: 1\n"), std::string::npos);

    const std::vector<int> mapWalls = levelPlane(work("level1.lvl"), 0);
    const std::vector<int> mapObjects = levelPlane(work("level1.lvl"), 1);
    const std::vector<int> savedWalls = levelPlane(work("saved.lvl"), 0);
    const std::vector<int> savedObjects = levelPlane(work("saved.lvl"), 1);
    int doors = 0;
    int statics = 0;
    for (std::size_t tile = 0; tile < mapWalls.size(); ++tile) {
        if (isWall(mapWalls[tile]) || isDoor(mapWalls[tile])) {
            EXPECT_EQ(savedWalls[tile], mapWalls[tile]) << "tile " << tile / 64 << "," << tile % 64;
        } else {
            EXPECT_FALSE(isWall(savedWalls[tile]) || isDoor(savedWalls[tile]))
                << "tile " << tile / 64 << "," << tile % 64;
        }
        doors += isDoor(mapWalls[tile]) ? 1 : 0;
        if (isStatic(mapObjects[tile]) || isStatic(savedObjects[tile])) {
            EXPECT_EQ(savedObjects[tile], mapObjects[tile]) << "object at " << tile / 64 << "," << tile % 64;
            statics += isStatic(mapObjects[tile]) ? 1 : 0;
        }
    }
    EXPECT_NE(report.find("Doors: " + std::to_string(doors) + "\n"), std::string::npos);
    EXPECT_NE(report.find("Static objects: " + std::to_string(statics) + "\n"), std::string::npos);
}

} // namespace
} // namespace wolf::game::test
