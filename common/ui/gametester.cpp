/*
 * Runs a test play. test() takes the engine for the folder from the settings file in the work
 * folder, asking through the chooser when none is stored, and checks that it can start. start()
 * then builds a scratch game from the folder, writes the edited files into it and launches the
 * run. A 250 ms timer polls the run; an end right at start puts the program's output in the log.
 * stop(), also called by the destructor, clears the timer, the run and the scratch copy together.
 */
#include "gametester.h"

#include "common/error.h"
#include "common/gamerun/childprocess.h"
#include "common/gamerun/enginesettings.h"
#include "common/toollog.h"
#include "dialogs.h"

#include <sstream>

namespace wolf {

namespace {

// How often watch() checks whether the game has ended.
constexpr int watchInterval = 250; // milliseconds

// The program is there to start: a name DOSBox is found by on PATH, or a file.
bool programFound(const std::string& program)
{
    std::error_code error;
    // A name without '/' is looked up on PATH; anything with a slash must be an existing regular
    // file, and a filesystem error counts as not found instead of throwing.
    return program.find('/') == std::string::npos ? game::onPath(program)
                                                  : std::filesystem::is_regular_file(program, error);
}

} // namespace

GameTester::GameTester(std::filesystem::path workFolder, Dialogs& dialogs, GameProgramChooser& chooser, ToolLog& log,
                       QObject* parent)
    : QObject(parent)
    , settingsFile_(workFolder / game::EngineSettings::fileName)
    , dialogs_(dialogs)
    , chooser_(chooser)
    , log_(log)
{
    watcher_.setInterval(watchInterval);
    connect(&watcher_, &QTimer::timeout, this, &GameTester::watch);
    // Copies left by editors that ended without removing theirs. A scratch
    // folder that cannot be used is said when a test needs it.
    try {
        // Errors are swallowed so that building the tester never fails; start() makes the scratch
        // folder again and reports a problem there.
        game::ScratchGame::removeLeftOvers(game::ScratchGame::userFolder(std::filesystem::temp_directory_path()));
    } catch (const FileError&) {
    }
}

GameTester::~GameTester()
{
    // A running game and its scratch copy end with the object.
    stop();
}

bool GameTester::running() const
{
    return run_ != nullptr;
}

std::filesystem::path GameTester::scratchFolder() const
{
    return scratch_ ? scratch_->game() : std::filesystem::path();
}

bool GameTester::chooseEngine(const std::filesystem::path& gameFolder)
{
    game::EngineSettings settings = game::EngineSettings::load(settingsFile_);
    const std::optional<game::Engine> chosen =
        chooser_.choose(gameFolder, settings.engineFor(gameFolder).value_or(game::proposedEngine(gameFolder)));
    if (!chosen) {
        return false;
    }
    try {
        // set() may reject the choice with invalid_argument; the settings file is then left
        // unwritten.
        settings.set(gameFolder, *chosen);
    } catch (const std::invalid_argument& error) {
        dialogs_.error(error.what());
        return false;
    }
    settings.save(settingsFile_);
    return true;
}

std::optional<game::Engine> GameTester::engineFor(const std::filesystem::path& gameFolder)
{
    std::optional<game::Engine> engine = game::EngineSettings::load(settingsFile_).engineFor(gameFolder);
    if (!engine) {
        if (!chooseEngine(gameFolder)) {
            return std::nullopt;
        }
        // Reloaded from the file that chooseEngine just saved, so the engine returned is the one
        // that was stored.
        engine = game::EngineSettings::load(settingsFile_).engineFor(gameFolder);
    }
    return engine;
}

void GameTester::test(const std::filesystem::path& gameFolder, const std::vector<GameFileContents>& files,
                      std::optional<int> map)
{
    // A second test while one runs asks first; declining leaves the running game untouched.
    if (running()) {
        if (!dialogs_.confirm("The game is still running. Restart it with the current changes?")) {
            return;
        }
        stop();
    }
    const std::optional<game::Engine> engine = engineFor(gameFolder);
    if (!engine) {
        return;
    }
    if (!programFound(engine->program)) {
        dialogs_.error(engine->program + ": no such program. Choose the game program again (\"Game program\").");
        return;
    }
    // A DOSBox engine needs a DOS program found in the folder; without one it has nothing to run.
    if (engine->kind == game::Engine::Kind::Dosbox && engine->gameProgram.empty()) {
        dialogs_.error(gameFolder.string()
                       + ": holds no DOS game program (WOLF3D.EXE, SPEAR.EXE or SOD.EXE). Choose a source port "
                         "(\"Game program\").");
        return;
    }
    game::EngineSettings settings = game::EngineSettings::load(settingsFile_);
    // An explicit map becomes the folder's last map: after "Test from here" on map 3, a later F9
    // with no map starts map 3 again.
    if (map) {
        settings.setLastMap(gameFolder, *map);
        settings.save(settingsFile_);
    }
    start(*engine, gameFolder, files, map.value_or(settings.lastMap(gameFolder)));
}

void GameTester::start(const game::Engine& engine, const std::filesystem::path& gameFolder,
                       const std::vector<GameFileContents>& files, int map)
{
    try {
        // The scratch copy must exist and hold the edited files before the run starts in it.
        scratch_ = std::make_unique<game::ScratchGame>(
            gameFolder, game::ScratchGame::userFolder(std::filesystem::temp_directory_path()));
        for (const GameFileContents& file : files) {
            scratch_->put(file.name, file.contents);
        }
        run_ = std::make_unique<game::GameRun>(engine, game::RunPlace{scratch_->game(), map},
                                               game::GameRun::Screen::Desktop, scratch_->logs());
    } catch (const FileError& error) {
        // Any failure clears whatever part was made, so running() stays false and no half-built
        // copy is kept.
        stop();
        dialogs_.error(error.what());
        return;
    } catch (const std::exception& error) {
        stop();
        dialogs_.error(engine.program + ": cannot be started: " + error.what());
        return;
    }
    program_ = engine.program;
    // Maps count from 0 and levels from 1: map 2 is logged as level 3.
    log_.append("Test in game: level " + std::to_string(map + 1) + " with " + program_);
    watcher_.start();
}

void GameTester::watch()
{
    // Nothing to do while the game runs, or once stop() has cleared the run.
    if (!run_ || run_->running()) {
        return;
    }
    // An end right at start is treated as a failure to start: each output line goes to the log
    // before the error box points there.
    if (run_->endedAtStart()) {
        log_.append("Test in game: " + program_ + " ended at once. Its output:");
        std::istringstream output(run_->output());
        for (std::string line; std::getline(output, line);) {
            log_.append(line);
        }
        stop();
        dialogs_.error(program_ + " ended at once; its output is in the LOG.");
        return;
    }
    // A normal end at any later time just clears the run and its copy.
    stop();
}

void GameTester::stop()
{
    // The timer stops first so watch() does not fire on a cleared run; run_ is released before
    // scratch_, the copy it plays from.
    watcher_.stop();
    run_.reset();
    scratch_.reset();
}

} // namespace wolf
