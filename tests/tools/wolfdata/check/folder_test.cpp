/*
 * Runs the whole-folder check on real shareware data when it is present, on the generated sample
 * game and on damaged copies of that game. It also tests the report's text and JSON forms and the
 * wolfdata check command. Sample games are written into a TempFolder, checked with checkFolder or
 * checkGameSets, and their finding lines compared. The command tests start the built program
 * through the shell and read its captured output and exit status.
 */
#include "checkfixtures.h"

#include "tools/wolfdata/check/gamecheck.h"
#include "tools/wolfdata/check/reportformat.h"
#include "tools/wolfdata/samplegame.h"

#include "support/gamedata.h"
#include "support/tempfolder.h"

#include "common/files.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

namespace wolf::check {
namespace {

using test::lines;

std::optional<std::filesystem::path> sharewareFolder()
{
    const auto maphead = wolf::test::realGameFile("MAPHEAD.WL1");
    // With no real MAPHEAD.WL1 the result is empty, and the shareware test skips itself.
    return maphead ? std::optional(maphead->parent_path()) : std::nullopt;
}

void writeSampleGame(const std::filesystem::path& dir)
{
    const cli::SampleGameOptions options{dir, false};
    cli::writeSampleAudio(options);
    cli::writeSampleGraphics(options);
    cli::writeSampleVswap(options);
    cli::writeSampleMaps(options);
}

// The sample game holds a few of everything: the engines, built for the
// counts of a whole game, cannot start it.
const std::vector<std::string> sampleErrors{
    "ERROR VSWAP.WL6: holds 12 sprites; the .wl6 game (version 1.4, and the SDL port built for it) draws its sprites "
    "by fixed numbers up to 435 and cannot start without them [dos, sdl]",
    "ERROR VGAHEAD.WL6: lists 10 chunks; the .wl6 game (version 1.4, and the SDL port built for it) is built for 149: "
    "the DOS game takes the missing offsets from memory and loads garbage for chunk 10 on [dos]",
    "ERROR AUDIOHED.WL6: lists 8 chunks; the .wl6 game (version 1.4, and the SDL port built for it) is built for 288: "
    "it reads the offsets of chunks 8 to 287 from past the header's end, and it caches every sound at start-up: it "
    "cannot start [dos, sdl]"};

// The sample's files under the extension of a game whose compiled counts
// the check does not know: judged on the files alone.
void renameToSpearDemo(const std::filesystem::path& dir)
{
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // The extension comparison is case-sensitive, so only files ending exactly in ".WL6" are
        // renamed, each keeping its name with ".SDM" in place of the extension.
        if (entry.path().extension() == ".WL6") {
            std::filesystem::rename(entry.path(), std::filesystem::path(entry.path()).replace_extension(".SDM"));
        }
    }
}

TEST(FolderCheck, RealSharewareLoadsInBothEngines)
{
    const auto folder = sharewareFolder();
    if (!folder) {
        GTEST_SKIP() << "no shareware game data";
    }
    // The knife's two sprites start right of column 32: the DOS weapon
    // scaler draws them shifted left, as the game always showed them.
    EXPECT_EQ(lines(checkFolder(*folder, dosEngine).findings),
              (std::vector<std::string>{
                  "WARNING VSWAP.WL1, sprite 416 (page 522): has the column range 43 to 52; the DOS scaler draws the "
                  "sprite 11 columns too far left [dos]",
                  "WARNING VSWAP.WL1, sprite 417 (page 523): has the column range 36 to 52; the DOS scaler draws the "
                  "sprite 4 columns too far left [dos]"}));
    // Its upper-case names are all the SDL port minds.
    const CheckReport report = checkFolder(*folder, sdlEngine);
    // The SDL check finds no errors, and the loop below requires each of the 8 warnings to be a
    // lower-case warning.
    EXPECT_EQ(report.errorCount(), 0);
    EXPECT_EQ(report.warningCount(), 8);
    for (const std::string& line : lines(report.findings)) {
        EXPECT_NE(line.find("is not lower case"), std::string::npos) << line;
    }
}

TEST(FolderCheck, SampleGameIsWellFormedButTooSmallForTheEngines)
{
    wolf::test::TempFolder dir;
    writeSampleGame(dir.path());
    // The three errors come from judging the sample's small counts against the .wl6 game. After
    // the renaming, the same files give no finding at all.
    EXPECT_EQ(lines(checkFolder(dir.path(), dosEngine).findings), sampleErrors);
    renameToSpearDemo(dir.path());
    EXPECT_EQ(lines(checkFolder(dir.path(), dosEngine).findings), std::vector<std::string>{});

    // The MAPTEMP variant holds the maps alone: only the missing files show.
    for (const std::string& line : lines(checkFolder(dir / "maptemp", dosEngine).findings)) {
        EXPECT_NE(line.find("is missing"), std::string::npos) << line;
    }
}

TEST(FolderCheck, DamagedFilesAreFindingsNeverCrashes)
{
    wolf::test::TempFolder dir;
    writeSampleGame(dir.path());
    const std::vector<GameSet> sample = readGameSets(dir.path());
    ASSERT_EQ(sample.size(), 1u);
    // Each file kind present in the sample is replaced in turn by three damaged forms: empty, its
    // first half, and its bytes reversed.
    for (std::size_t kind = 0; kind < gameFileKinds; ++kind) {
        if (!sample[0].files[kind]) {
            continue;
        }
        const std::string name = sample[0].files[kind]->name;
        const Bytes& original = sample[0].files[kind]->data;
        const std::vector<Bytes> damaged{{},
                                         Bytes(original.begin(), original.begin() + original.size() / 2),
                                         Bytes(original.rbegin(), original.rend())};
        for (std::size_t d = 0; d < damaged.size(); ++d) {
            // A fresh copy of the sample for each damage keeps every other file intact, so only
            // one file is damaged at a time.
            std::vector<GameSet> sets = sample;
            sets[0].files[kind]->data = damaged[d];
            CheckReport report;
            // ASSERT_NO_THROW ends the whole test at the first damage that throws, naming the file
            // and the damage index.
            ASSERT_NO_THROW(report = checkGameSets(sets, bothEngines)) << name << " damage " << d;
            if (d == 0) {
                EXPECT_GT(report.errorCount(), 0) << name << " of zero bytes";
            }
        }
    }
}

TEST(FolderCheck, ReportTextAndJson)
{
    CheckReport report;
    report.folder = "game";
    report.setExtensions = {".wl6"};
    // One finding carries quotes and an item and the other carries no item, so the test shows how
    // each form escapes and lays them out.
    report.findings = {{Severity::Error, "VSWAP.WL6", "page 3", "is \"long\"", dosEngine},
                       {Severity::Warning, "MAPHEAD.WL6", "", "is not lower case", sdlEngine}};
    // In the text form the severity is padded to the width of WARNING, an empty item drops with
    // its comma, and a closing summary counts the sets, errors and warnings.
    EXPECT_EQ(reportText(report), "ERROR   VSWAP.WL6, page 3: is \"long\" [dos]\n"
                                  "WARNING MAPHEAD.WL6: is not lower case [sdl]\n"
                                  "Checked 1 game set (.wl6): 1 error, 1 warning.\n");
    // In JSON the quotes inside the message are escaped, an empty item stays as "", and the
    // engines become an array.
    EXPECT_EQ(reportJson(report),
              "{\n  \"folder\": \"game\",\n  \"sets\": [\".wl6\"],\n  \"errors\": 1,\n  \"warnings\": 1,\n"
              "  \"summary\": \"Checked 1 game set (.wl6): 1 error, 1 warning.\",\n  \"findings\": [\n"
              "    {\"severity\": \"error\", \"file\": \"VSWAP.WL6\", \"item\": \"page 3\", \"message\": "
              "\"is \\\"long\\\"\", \"engines\": [\"dos\"]},\n"
              "    {\"severity\": \"warning\", \"file\": \"MAPHEAD.WL6\", \"item\": \"\", \"message\": "
              "\"is not lower case\", \"engines\": [\"sdl\"]}\n  ]\n}\n");
}

int runProgram(const std::string& arguments, const std::filesystem::path& output)
{
    // The program path and the output file are wrapped in single quotes for the shell. Both stdout
    // and stderr go to the output file, which each run overwrites.
    const std::string command =
        std::string("'") + WOLFDATA_PROGRAM + "' check " + arguments + " > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // A run that does not exit normally, for instance one killed by a signal, gives -1, which
    // matches none of the expected statuses.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CheckCommand, ExitStatusSaysWhetherTheGameLoads)
{
    wolf::test::TempFolder dir;
    std::filesystem::create_directories(dir / "game");
    std::filesystem::create_directories(dir / "empty");
    writeSampleGame(dir / "game");
    const auto output = dir / "out.txt";

    // Exit status 1 means errors were found; here they are the sample's three count errors.
    EXPECT_EQ(runProgram("'" + (dir / "game").string() + "' --engine dos --json", output), 1);
    EXPECT_NE(wolf::test::readText(output).find("\"errors\": 3,"), std::string::npos) << wolf::test::readText(output);

    renameToSpearDemo(dir / "game");
    // With no findings the status is 0, and the text form prints only the summary line.
    EXPECT_EQ(runProgram("'" + (dir / "game").string() + "' --engine dos", output), 0);
    EXPECT_EQ(wolf::test::readText(output), "Checked 1 game set (.sdm): 0 errors, 0 warnings.\n");

    // An empty MAPHEAD replaces the written one in the renamed set and gives a single error.
    writeFileAtomic(dir / "game" / "MAPHEAD.SDM", Bytes{});
    EXPECT_EQ(runProgram("'" + (dir / "game").string() + "' --json", output), 1);
    EXPECT_NE(wolf::test::readText(output).find("\"errors\": 1,"), std::string::npos) << wolf::test::readText(output);

    // Status 2 covers both a folder with no game and an unknown engine, each with its own message.
    EXPECT_EQ(runProgram("'" + (dir / "empty").string() + "'", output), 2);
    EXPECT_EQ(wolf::test::readText(output), "No game in " + (dir / "empty").string()
                                                + ": no MAPHEAD, GAMEMAPS, VSWAP, VGAGRAPH or AUDIOT file with a "
                                                  "game's extension.\n");
    EXPECT_EQ(runProgram("'" + (dir / "game").string() + "' --engine amiga", output), 2);
    EXPECT_EQ(wolf::test::readText(output), "usage: wolfdata check GAME-FOLDER [--engine dos|sdl|all] [--json]\n");
}

} // namespace
} // namespace wolf::check
