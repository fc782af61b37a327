/*
 * Runs the wolfdata program's "maps view3d" command as a child process on a sample game written
 * into a temporary folder, and checks what it writes and prints. The first test draws the same
 * view through the library (`expectedPicture`) and compares the BMP bytes. The second test feeds
 * bad viewer positions, a bad facing and a missing page file, and checks the exit status, the
 * message and that no output file appears. Each test gets a fresh folder from `SetUp`, so output
 * files from one test never reach another.
 */
#include "tools/wolfdata/samplegame.h"

#include "mapeditor/definitions/definitionschoice.h"
#include "mapeditor/document/mapdocument.h"
#include "mapeditor/render3d/view3dpicture.h"
#include "mapeditor/render3d/view3dsources.h"

#include "common/files.h"
#include "common/random.h"

#include "support/gamedata.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace wolf::maps {

namespace {

// Builds a shell command that writes both stdout and stderr to `output`, so a failing assertion
// can print what the program said. The `>` redirection replaces the file on each run. A child
// killed by a signal gives -1, not an exit status.
int runProgram(const std::string& arguments, const std::filesystem::path& output)
{
    const std::string command =
        std::string("'") + WOLFDATA_PROGRAM + "' maps view3d " + arguments + " > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Prompt handler for a document opened without a user: it discards every message and answers false
// to every question.
class NoPrompts final : public Prompts {
public:
    void tell(MessageKind, const std::string&) override {}
    bool ask(MessageKind, const std::string&) override { return false; }
};

// The 3D picture the core draws of level 1 with the supplied files the map
// window would choose.
IndexedImage expectedPicture(const std::filesystem::path& game, MapTile viewer, Facing facing, bool sky,
                             Palette& palette)
{
    // The random source is seeded with a fixed value, so the document is built the same way on
    // every run.
    NoPrompts prompts;
    SeededRandom random(1);
    MapDocument document(MapWorkspace{}, prompts, random);
    EXPECT_TRUE(document.open(game / "GAMEMAPS.WL6"));
    const std::filesystem::path data = test::sourceDataFolder();
    const bool spear = document.gameType().spear;
    // Picks the same resource files as the map window: definitions suggested from the level count,
    // the default classes, the palette for the detected game, the symbol sheet, and the game's own
    // page file.
    const MapResourceFiles files{data / definitionsFolderName
                                     / suggestDefinitions(document.map().levelCount(), false).fileName,
                                 data / definitionsFolderName / defaultClassesFile, data / paletteFileFor(spear),
                                 data / "fig.bmp", game / "VSWAP.WL6"};
    // The callback answers false for every string it is given.
    const MapResources resources(files, [](const std::string&) { return false; });
    // Handed back through the out parameter because the BMP comparison needs the palette as well
    // as the indexed picture.
    palette = resources.palette();
    return render3D(view3DSources(resources, document.level(), 0, spear),
                    view3DRequest(resources.definitions(), viewer, facing, sky));
}

class View3DCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Writes a page file and a map file into `folder/game`; both tests open that map.
        const cli::SampleGameOptions options{folder / "game", false};
        std::filesystem::create_directories(options.dir);
        cli::writeSampleVswap(options);
        cli::writeSampleMaps(options);
    }

    test::TempFolder folder;
};

} // namespace

TEST_F(View3DCommand, WritesTheCoresPictureAsTheViewsBmp)
{
    const auto game = folder / "game";
    const auto out = folder / "east.bmp";
    // On failure the stream operator prints the program's combined output, so the reason for a
    // non-zero exit shows up in the test log.
    ASSERT_EQ(
        runProgram("'" + (game / "GAMEMAPS.WL6").string() + "' 1 --at 6,6 --facing E --sky '" + out.string() + "'",
                   folder / "said.txt"),
        0)
        << test::readText(folder / "said.txt");
    Palette palette;
    const IndexedImage expected = expectedPicture(game, {6, 6}, Facing::East, true, palette);
    EXPECT_EQ(readFile(out), view3DBmp(expected, palette));
    // A blank picture on both sides would also compare equal, so this requires at least one pixel
    // to differ from the first.
    EXPECT_NE(std::count(expected.pixels.begin(), expected.pixels.end(), expected.pixels.front()),
              static_cast<std::ptrdiff_t>(expected.pixels.size()))
        << "the room shows more than one colour";
}

TEST_F(View3DCommand, RefusesViewersOutsideTheLevelAndMapsWithoutPageFile)
{
    const auto game = folder / "game";
    const std::string map = "'" + (game / "GAMEMAPS.WL6").string() + "' 1 ";
    const auto out = folder / "view.bmp";
    const auto said = folder / "said.txt";
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    // Errors in the arguments exit with status 2, after printing either a specific message or the
    // usage text. A missing page file exits with 1. Tile 64,3 is rejected because a 64 x 64 level
    // has columns 0 through 63 only.
    const Case cases[] = {
        {map + "--at 64,3 --facing N", 2, "the tile 64,3 lies outside the level of 64 x 64 tiles"},
        {map + "--at 3 --facing N", 2, "--at wants the viewer's tile as X,Y"},
        {map + "--at 3,3 --facing Q", 2, "usage: wolfdata maps"},
        {map + "--at 3,3 --facing N --vswap '" + (folder / "none").string() + "'", 1, "no page file"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runProgram(c.arguments + " '" + out.string() + "'", said), c.status) << c.arguments;
        EXPECT_NE(test::readText(said).find(c.message), std::string::npos) << test::readText(said);
        // Every refusal must leave the output path absent; a partly written BMP here would fail
        // the test.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

} // namespace wolf::maps
