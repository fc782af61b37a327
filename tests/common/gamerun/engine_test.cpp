/*
 * Tests how a game run is described to an engine and remembered. portArguments splits an argument
 * template on whitespace and fills in {level}, {episode} and {folder} from a RunPlace.
 * dosboxConfig writes a config that mounts the run folder and starts the game program there.
 * findGameProgram picks the executable in a folder, and EngineSettings keeps one engine and a last
 * map for each game folder in an ini file. The settings test saves, puts junk in front of the file
 * and reloads it.
 */
#include "common/files.h"
#include "common/gamerun/engine.h"
#include "common/gamerun/enginesettings.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::game {
namespace {

using Arguments = std::vector<std::string>;

TEST(PortArguments, PlaceholdersAreFilledInPieceByPieceWithoutAShell)
{
    // The folder holds a space and shell punctuation, so the cases can show that a filled-in value
    // stays one argument and is never split or interpreted.
    const RunPlace place{"/tmp/a game; rm -rf x", 23};
    struct Case {
        std::string argumentTemplate;
        Arguments expected;
    };
    // Splitting happens on the template's own whitespace, so a value with spaces stays inside its
    // piece. Leading, trailing and tab whitespace give no empty arguments, and an empty template
    // gives none at all. With level 23 the episode is expected as 3. Template text that a shell
    // would expand is passed on word for word.
    const std::vector<Case> cases{
        {"--tedlevel {level} --nowait", {"--tedlevel", "23", "--nowait"}},
        {"  --episode={episode}\t--data {folder}  ", {"--episode=3", "--data", "/tmp/a game; rm -rf x"}},
        {"{folder}/{level}", {"/tmp/a game; rm -rf x/23"}},
        {"", {}},
        {"$(reboot) `id` *", {"$(reboot)", "`id`", "*"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(portArguments(c.argumentTemplate, place), c.expected) << c.argumentTemplate;
    }
}

TEST(PortArguments, UnknownPlaceholdersAndOpenBracesAreRefusedByName)
{
    const RunPlace place{"/games/wolf", 0};
    // Each pair is a template and the text the error message must name: an unknown placeholder is
    // named whole, and a brace left open is named as "{".
    for (const auto& [argumentTemplate, named] :
         std::vector<std::pair<std::string, std::string>>{{"--map {map}", "{map}"}, {"--tedlevel {level", "{"}}) {
        try {
            (void)portArguments(argumentTemplate, place);
            // Reached only when portArguments returned instead of throwing.
            ADD_FAILURE() << argumentTemplate;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

TEST(DosboxConfig, StartsTheMapAtOnceAndEndsWithTheGame)
{
    const Engine engine{Engine::Kind::Dosbox, "dosbox", {}, "WOLF3D.EXE", false};
    const std::string config = dosboxConfig(engine, RunPlace{"/tmp/run-1/game", 9});
    // The run folder is mounted quoted as C:, and the game is started with -tedlevel and the
    // level, then -nowait. The final exit ends the emulator when the game ends.
    EXPECT_NE(config.find("mount c \"/tmp/run-1/game\"\nc:\nWOLF3D.EXE -tedlevel 9 -nowait\nexit\n"), std::string::npos)
        << config;
    EXPECT_NE(config.find("nosound=true"), std::string::npos);
}

TEST(DosboxConfig, RefusesWhatWouldEndItsLinesOrQuotes)
{
    const Engine engine{Engine::Kind::Dosbox, "dosbox", {}, "WOLF3D.EXE", false};
    // A quote and a newline in the folder would close the mount line early and begin a new command
    // line, so the folder is refused.
    EXPECT_THROW((void)dosboxConfig(engine, RunPlace{"/tmp/x\"\nformat c:", 0}), std::invalid_argument);
    Engine spaced = engine;
    // A space in the game program would carry extra arguments onto the start line, so it is
    // refused as well.
    spaced.gameProgram = "WOLF3D.EXE -goobers";
    EXPECT_THROW((void)dosboxConfig(spaced, RunPlace{"/tmp/x", 0}), std::invalid_argument);
}

TEST(FindGameProgram, FindsTheGameProgramAsTheFolderSpellsIt)
{
    test::TempFolder folder;
    // An empty folder gives an empty name. setup.exe is passed over in favour of Spear.Exe, and
    // once wolf3d.exe exists it is taken instead. The name keeps the letter case it has on disk.
    EXPECT_EQ(findGameProgram(folder.path()), "");
    folder.writeText("setup.exe", "");
    folder.writeText("Spear.Exe", "");
    EXPECT_EQ(findGameProgram(folder.path()), "Spear.Exe");
    folder.writeText("wolf3d.exe", "");
    EXPECT_EQ(findGameProgram(folder.path()), "wolf3d.exe");
}

TEST(EngineSettings, EachFolderKeepsItsEngineAndUnreadableLinesAreSkipped)
{
    test::TempFolder work;
    const auto file = work / "testgame.ini";
    // A missing file loads as empty settings.
    EngineSettings settings = EngineSettings::load(file);
    EXPECT_FALSE(settings.engineFor("/games/wolf"));
    const Engine dosbox{Engine::Kind::Dosbox, "/usr/bin/dosbox", {}, "WOLF3D.EXE", true};
    const Engine port{Engine::Kind::Port, "/opt/wolf4sdl", "--tedlevel {level}", {}, false};
    // The folder is set with a trailing slash and looked up without one, and the last map the
    // other way round, so both spellings must reach the same entry.
    settings.set("/games/wolf/", dosbox);
    settings.set("/games/spear", port);
    settings.setLastMap("/games/wolf", 12);
    // A tab in the program is refused as soon as it is set, before anything is saved.
    EXPECT_THROW(settings.set("/games/x", Engine{Engine::Kind::Port, "a\tb", "", {}, false}), std::invalid_argument);
    settings.save(file);
    const Bytes saved = readFile(file);
    // A junk line with CRLF goes in front of the saved text, so load must skip a line it cannot
    // read and still find every entry after it.
    Bytes withJunk{'j', 'u', 'n', 'k', '\r', '\n'};
    withJunk.insert(withJunk.end(), saved.begin(), saved.end());
    writeFileAtomic(file, withJunk);

    const EngineSettings loaded = EngineSettings::load(file);
    const auto checked = [](const std::optional<Engine>& found, const Engine& expected) {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->kind, expected.kind);
        EXPECT_EQ(found->program, expected.program);
        EXPECT_EQ(found->gameProgram, expected.gameProgram);
        EXPECT_EQ(found->argumentTemplate, expected.argumentTemplate);
        EXPECT_EQ(found->sound, expected.sound);
    };
    checked(loaded.engineFor("/games/wolf"), dosbox);
    checked(loaded.engineFor("/games/spear"), port);
    EXPECT_EQ(loaded.lastMap("/games/wolf/"), 12);
    // A folder never given a map reads as 0.
    EXPECT_EQ(loaded.lastMap("/games/spear"), 0);
}

} // namespace
} // namespace wolf::game
