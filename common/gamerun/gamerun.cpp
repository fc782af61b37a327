/*
 * Starts an engine for a game run and gives access to it while it plays. The constructor builds
 * the command: a port's own arguments, or DOSBox with a configuration written into the log folder.
 * It then sets the environment and, for a hidden run, an Xvfb display and a private home. Finally
 * it starts the engine as a child process writing to engine.log. Reading the screen and pressing
 * keys go through hiddenDisplay, so they need a hidden run.
 */
#include "gamerun.h"

#include "common/files.h"
#include "gamescreen.h"

#include <stdexcept>
#include <thread>

namespace wolf::game {

namespace {

// Matches the doubling the DOSBox configuration asks for, so a hidden DOSBox display is 640 × 400.
constexpr int windowScale = 2;
// An engine that ends this soon did not get as far as playing.
constexpr auto startingTime = std::chrono::seconds(3);

std::vector<std::string> engineCommand(const Engine& engine, const RunPlace& place,
                                       const std::filesystem::path& logFolder)
{
    if (engine.kind == Engine::Kind::Port) {
        std::vector<std::string> command{engine.program};
        const std::vector<std::string> arguments = portArguments(engine.argumentTemplate, place);
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }
    // Written before DOSBox starts; each run overwrites the dosbox.conf in its log folder.
    const std::filesystem::path config = logFolder / "dosbox.conf";
    const std::string text = dosboxConfig(engine, place);
    writeFileAtomic(config, Bytes(text.begin(), text.end()));
    return {engine.program, "-conf", config.string(), "-noconsole"};
}

} // namespace

GameRun::GameRun(const Engine& engine, const RunPlace& place, Screen screen, const std::filesystem::path& logFolder)
    : outputFile_(logFolder / "engine.log")
{
    // Must come first: engineCommand writes the configuration here, and engine.log is opened here.
    std::filesystem::create_directories(logFolder);
    const std::vector<std::string> command = engineCommand(engine, place, logFolder);
    std::vector<std::string> environment;
    if (!engine.sound) {
        // Without sound, SDL gets its dummy audio driver and opens no audio device.
        environment.emplace_back("SDL_AUDIODRIVER=dummy");
    }
    if (screen == Screen::Hidden) {
        const bool dosbox = engine.kind == Engine::Kind::Dosbox;
        // A port gets a 1024 × 768 display, which gamePixels reads at scale 3.
        display_.emplace(dosbox ? screenWidth * windowScale : 1024, dosbox ? screenHeight * windowScale : 768,
                         logFolder / "xvfb.log");
        environment.push_back(display_->environmentEntry());
        // DOSBox writes its user configuration under HOME: a home of its own
        // keeps the user's untouched by runs nobody sees.
        const std::filesystem::path home = logFolder / "home";
        std::filesystem::create_directories(home);
        environment.push_back("HOME=" + home.string());
    }
    // Taken just before the start, so endedAtStart measures from the launch; the engine runs in
    // the game folder.
    started_ = std::chrono::steady_clock::now();
    engine_ =
        std::make_unique<ChildProcess>(command, ChildProcess::Options{environment, outputFile_, -1, place.folder});
}

bool GameRun::endedAtStart()
{
    // running() comes first and reaps an exited engine. An engine still running never counts,
    // however early.
    return !running() && std::chrono::steady_clock::now() - started_ < startingTime;
}

std::string GameRun::output() const
{
    std::error_code error;
    if (!std::filesystem::exists(outputFile_, error)) {
        // The file may not exist before the engine writes anything; that reads as no output.
        return {};
    }
    const Bytes bytes = readFile(outputFile_);
    return std::string(bytes.begin(), bytes.end());
}

const XvfbDisplay& GameRun::hiddenDisplay() const
{
    if (!display_) {
        throw std::logic_error("a game shown on the desktop has no screen to read");
    }
    return *display_;
}

RgbImage GameRun::displayPicture() const
{
    return takeDisplayPicture(hiddenDisplay().name());
}

RgbImage GameRun::screenshot() const
{
    return takeScreenshot(hiddenDisplay().name());
}

std::optional<RgbImage> GameRun::waitForScreen(const std::function<bool(const RgbImage&)>& wanted,
                                               std::chrono::seconds timeout, RgbImage* last)
{
    // The engine is checked between screenshots, so an engine that ends stops the wait at the next
    // check instead of after the whole timeout.
    return game::waitForScreen(
        hiddenDisplay().name(), wanted, timeout, [this] { return running(); }, last);
}

std::optional<RgbImage> GameRun::waitForLevel(std::chrono::seconds timeout, RgbImage* last)
{
    return game::waitForLevel(
        hiddenDisplay().name(), timeout, [this] { return running(); }, last);
}

void GameRun::pressKeys(const std::vector<std::string>& keys) const
{
    for (const std::string& key : keys) {
        const CommandResult pressed =
            runCommand({"xdotool", "key", "--delay", "150", key}, {hiddenDisplay().environmentEntry()});
        if (pressed.status != 0) {
            throw std::runtime_error("xdotool could not press " + key + ": " + pressed.output);
        }
        // A 400 ms pause follows every key, the last included.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
}

void GameRun::typeText(const std::string& text) const
{
    // Key by key: DOSBox reads key codes, which `xdotool type` may remap.
    std::vector<std::string> keys;
    for (const char c : text) {
        // Each character is its own key name, so "e1" presses "e" then "1".
        keys.emplace_back(1, c);
    }
    pressKeys(keys);
}

} // namespace wolf::game
