/*
 * Runs the play command. parse turns the arguments into a PlayRequest, and runPlay checks the game
 * folder and the engine program. It then copies the folder into a ScratchGame and starts the level
 * there, either shown on the desktop until the game ends or hidden to save a PNG screenshot. The
 * status is 0 on success and 1 when DOSBox is missing, the game ends at once, or the level does
 * not show. Bad arguments give usageError.
 */
#include "command.h"
#include "numberargument.h"

#include "common/error.h"
#include "common/gamerun/gamerun.h"
#include "common/gamerun/gamescreen.h"
#include "common/gamerun/scratchgame.h"
#include "common/ui/qimages.h"

#include <QImage>
#include <QString>

#include <chrono>
#include <optional>
#include <ostream>
#include <thread>

namespace wolf::cli {

namespace {

namespace fs = std::filesystem;
using game::Engine;
using game::GameRun;
using game::RunPlace;
using game::ScratchGame;

constexpr const char* usage =
    "usage: wolfdata play GAME-FOLDER [--level N] [--engine dosbox|PROGRAM] [--arguments TEMPLATE] [--sound]\n"
    "                     [--screenshot OUT.png [--seconds S]]\n"
    "  Plays level N (from 1; 1 when not given) of a copy of GAME-FOLDER: the folder is never written.\n"
    "  --engine dosbox (the default, or a path to dosbox) runs the folder's WOLF3D.EXE, SPEAR.EXE or\n"
    "  SOD.EXE in DOSBox. --engine PROGRAM starts a source port in the copy with TEMPLATE's arguments,\n"
    "  where {folder}, {level} (the map number from 0) and {episode} (from 1) are filled in; the\n"
    "  default TEMPLATE is \"--tedlevel {level} --nowait\".\n"
    "  --screenshot runs the game hidden and saves what it shows as a PNG: with DOSBox once the level\n"
    "  is shown (waiting up to S seconds, 60 when not given), with a port after S seconds (10).\n";

// Used only when --engine names a port and --arguments is not given.
constexpr const char* portTemplate = "--tedlevel {level} --nowait";

// map counts from 0. seconds is only accepted together with screenshot.
struct PlayRequest {
    fs::path folder;
    int map = 0;
    Engine engine;
    std::optional<fs::path> screenshot;
    std::optional<int> seconds;
};

// The folder must come first and must not start with "--"; "--level 3" gives map 2. DOSBox is
// recognised by a file name of exactly "dosbox", so "/usr/bin/dosbox" counts but "dosbox.exe" runs
// as a port. --seconds without --screenshot, and --arguments with DOSBox, both fail.
std::optional<PlayRequest> parse(const Arguments& arguments)
{
    if (arguments.empty() || arguments[0].starts_with("--")) {
        return std::nullopt;
    }
    PlayRequest request;
    request.folder = arguments[0];
    std::string engine = "dosbox";
    std::optional<std::string> argumentTemplate;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool valued = i + 1 < arguments.size();
        if (option == "--level" && valued) {
            const int level = numberArgument(arguments[++i], "a level number (from 1)");
            if (level < 1) {
                // numberArgument already rejects signs, so 0 is the only value that reaches this
                // check.
                throw ArgumentError("N must be a level number (from 1), got '0'");
            }
            request.map = level - 1;
        } else if (option == "--engine" && valued) {
            engine = arguments[++i];
        } else if (option == "--arguments" && valued) {
            argumentTemplate = arguments[++i];
        } else if (option == "--sound") {
            request.engine.sound = true;
        } else if (option == "--screenshot" && valued) {
            request.screenshot = arguments[++i];
        } else if (option == "--seconds" && valued) {
            request.seconds = numberArgument(arguments[++i], "a number of seconds", "S");
        } else {
            return std::nullopt;
        }
    }
    if ((request.seconds && !request.screenshot) || (argumentTemplate && fs::path(engine).filename() == "dosbox")) {
        return std::nullopt;
    }
    if (fs::path(engine).filename() == "dosbox") {
        request.engine.kind = Engine::Kind::Dosbox;
        request.engine.program = engine;
    } else {
        request.engine.kind = Engine::Kind::Port;
        // Made absolute against the current folder here, so the path still names the same program
        // wherever the run is started.
        request.engine.program = fs::absolute(engine).string();
        request.engine.argumentTemplate = argumentTemplate.value_or(portTemplate);
    }
    return request;
}

void saveScreenshot(const RgbImage& picture, const fs::path& path)
{
    if (!toQImage(picture).save(QString::fromStdString(path.string()), "PNG")) {
        throw FileError(path, "cannot write the picture");
    }
}

// Runs the game hidden and saves its screen; false when a DOS game's level
// did not show in time (the last screen is saved all the same).
bool playHidden(const PlayRequest& request, const RunPlace& place, const ScratchGame& scratch, std::ostream& err)
{
    // For a port, the run waits a fixed S seconds (10 by default) and grabs the screen, failing if
    // the program has already exited. For DOSBox, it waits for the level up to S seconds (60 by
    // default), while last receives the latest screen.
    GameRun run(request.engine, place, GameRun::Screen::Hidden, scratch.logs());
    if (request.engine.kind == Engine::Kind::Port) {
        std::this_thread::sleep_for(std::chrono::seconds(request.seconds.value_or(10)));
        if (!run.running()) {
            err << "wolfdata: " << request.engine.program << " ended before the screenshot; its output:\n"
                << run.output();
            return false;
        }
        saveScreenshot(run.displayPicture(), *request.screenshot);
        return true;
    }
    RgbImage last;
    const auto timeout = std::chrono::seconds(request.seconds.value_or(60));
    const std::optional<RgbImage> shown = run.waitForLevel(timeout, &last);
    // A width of 0 means no screen was captured, so nothing is saved.
    if (last.width > 0) {
        saveScreenshot(shown ? *shown : last, *request.screenshot);
    }
    if (!shown) {
        // The message says whether the wait timed out or the game quit first, and it is followed
        // by the run's output.
        err << "wolfdata: level " << place.map + 1 << " did not show "
            << (run.running() ? "within " + std::to_string(timeout.count()) + " s"
                              : std::string("before the game quit"))
            << (last.width > 0 ? "; the last screen is in " + request.screenshot->string() : std::string()) << "\n"
            << run.output();
    }
    return shown.has_value();
}

// Runs the game on the user's screen until it ends.
bool playShown(const PlayRequest& request, const RunPlace& place, const ScratchGame& scratch, std::ostream& out,
               std::ostream& err)
{
    // Polls every 200 ms until the game exits. Only an end right at the start counts as a failure.
    GameRun run(request.engine, place, GameRun::Screen::Desktop, scratch.logs());
    out << "Playing level " << place.map + 1 << " of a copy of " << request.folder.string() << " in "
        << place.folder.string() << "\n"
        << std::flush;
    while (run.running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (run.endedAtStart()) {
        err << "wolfdata: " << request.engine.program << " ended at once; its output:\n" << run.output();
        return false;
    }
    return true;
}

} // namespace

int runPlay(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    // --help is only recognised when it is the sole argument.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        out << usage;
        return 0;
    }
    const std::optional<PlayRequest> request = parse(arguments);
    if (!request) {
        err << usage;
        return usageError;
    }
    if (!fs::is_directory(request->folder)) {
        throw FileError(request->folder, "is not a game folder");
    }
    Engine engine = request->engine;
    if (engine.kind == Engine::Kind::Dosbox) {
        engine.gameProgram = game::findGameProgram(request->folder);
        if (engine.gameProgram.empty()) {
            throw FileError(request->folder, "holds no DOS game program (WOLF3D.EXE, SPEAR.EXE or SOD.EXE)");
        }
        // A plain "dosbox" is looked up on the PATH; any other DOSBox path must be an existing
        // file. A missing DOSBox returns 1 with a hint instead of throwing.
        if (engine.program == "dosbox" ? !game::onPath(engine.program) : !fs::is_regular_file(engine.program)) {
            err << "wolfdata: " << engine.program
                << " not found: install DOSBox, or name a source port with --engine PROGRAM\n";
            return 1;
        }
    } else if (!fs::is_regular_file(engine.program)) {
        throw FileError(engine.program, "no such program");
    }
    // The request is copied so that the runs get the engine with gameProgram filled in.
    PlayRequest chosen = *request;
    chosen.engine = engine;
    // The copy is made in a user folder under the temp directory, and only that copy's folder is
    // handed to the run through place.
    const ScratchGame scratch(request->folder, ScratchGame::userFolder(fs::temp_directory_path()));
    const RunPlace place{scratch.game(), request->map};
    const bool played =
        request->screenshot ? playHidden(chosen, place, scratch, err) : playShown(chosen, place, scratch, out, err);
    if (played && request->screenshot) {
        out << "Screenshot saved to " << request->screenshot->string() << "\n";
    }
    return played ? 0 : 1;
}

} // namespace wolf::cli
