/*
 * Runs a DOS game inside DOSBox on a display of its own and lets tests watch and steer it: the
 * constructor writes a generated configuration whose autoexec mounts the game folder, runs the
 * game and exits, then starts DOSBox; the wait methods poll screenshots of that display, and key
 * presses go to it through xdotool. display_ is declared before dosbox_, so it is built first and
 * its environment entry can be handed to DOSBox. Each wait stops as soon as DOSBox ends.
 */
#include "dosboxgame.h"

#include "common/files.h"
#include "gamescreen.h"

#include <stdexcept>
#include <thread>

namespace wolf::game {

namespace {

// Each game pixel becomes 2 × 2, so the 320 × 200 screen fills a 640 × 400 display, matching
// scaler=normal2x.
constexpr int windowScale = 2;
constexpr auto pollInterval = std::chrono::milliseconds(400);

} // namespace

std::string dosboxConfig(const GameLaunch& launch)
{
    std::string command = launch.program;
    for (const std::string& argument : launch.arguments) {
        command += " " + argument;
    }
    // nosound is the inverse of launch.sound.
    const std::string sound = launch.sound ? "false" : "true";
    // The folder is quoted so that paths with spaces mount; the final "exit" ends DOSBox once the
    // game returns, which makes running() turn false.
    return "[sdl]\nfullscreen=false\noutput=surface\nautolock=false\n"
           "[render]\naspect=false\nscaler=normal2x\n"
           "[cpu]\ncycles=max\n"
           "[mixer]\nnosound="
           + sound + "\n[sblaster]\nsbtype=" + (launch.sound ? "sb16" : "none")
           + "\n[gus]\ngus=false\n[speaker]\npcspeaker=" + (launch.sound ? "true" : "false")
           + "\ntandy=off\ndisney=false\n[midi]\nmpu401=none\n"
             "[autoexec]\nmount c \""
           + launch.folder.string() + "\"\nc:\n" + command + "\nexit\n";
}

std::vector<std::string> levelArguments(int level)
{
    // Level 9, for example, gives "-tedlevel 9 -nowait".
    return {"-tedlevel", std::to_string(level), "-nowait"};
}

DosboxGame::DosboxGame(const GameLaunch& launch, const std::filesystem::path& workFolder)
    : display_(screenWidth * windowScale, screenHeight * windowScale, workFolder / "xvfb.log")
{
    const std::filesystem::path config = workFolder / "dosbox.conf";
    const std::string text = dosboxConfig(launch);
    writeFileAtomic(config, Bytes(text.begin(), text.end()));
    const std::filesystem::path home = workFolder / "home";
    // HOME points here, so DOSBox's own files stay under the work folder.
    std::filesystem::create_directories(home);
    // DOSBox writes its user configuration under HOME: a home of its own
    // keeps the user's untouched.
    dosbox_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"dosbox", "-conf", config.string(), "-noconsole"},
        ChildProcess::Options{{display_.environmentEntry(), "HOME=" + home.string(), "SDL_AUDIODRIVER=dummy"},
                              workFolder / "dosbox.log"});
}

RgbImage DosboxGame::screenshot() const
{
    return takeScreenshot(display_.name());
}

std::optional<RgbImage> DosboxGame::waitForScreen(const std::function<bool(const RgbImage&)>& wanted,
                                                  std::chrono::seconds timeout, RgbImage* last)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    // Ends at the deadline or when DOSBox ends; `last` is updated on every pass, so a caller sees
    // the final screen even on a timeout.
    while (std::chrono::steady_clock::now() < end && running()) {
        RgbImage screen = screenshot();
        if (last) {
            *last = screen;
        }
        if (wanted(screen)) {
            return screen;
        }
        std::this_thread::sleep_for(pollInterval);
    }
    return std::nullopt;
}

std::optional<RgbImage> DosboxGame::waitForLevel(std::chrono::seconds timeout, RgbImage* last)
{
    // Each of the two waits gets the full timeout, so the whole call can take up to twice
    // `timeout`.
    const auto shown = waitForScreen([](const RgbImage& screen) { return statusBarShown(screen) && viewDrawn(screen); },
                                     timeout, last);
    if (!shown) {
        return std::nullopt;
    }
    RgbImage previous = *shown;
    // Still means two screenshots in a row, one poll interval apart, with no differing pixel;
    // `previous` is captured by reference and moves forward on every check.
    return waitForScreen(
        [&previous](const RgbImage& screen) {
            const bool still = differingPixels(previous, screen) == 0;
            previous = screen;
            return still;
        },
        timeout, last);
}

void DosboxGame::pressKeys(const std::vector<std::string>& keys) const
{
    for (const std::string& key : keys) {
        const CommandResult pressed =
            runCommand({"xdotool", "key", "--delay", "150", key}, {display_.environmentEntry()});
        // A nonzero xdotool exit throws, with xdotool's output in the message.
        if (pressed.status != 0) {
            throw std::runtime_error("xdotool could not press " + key + ": " + pressed.output);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
}

void DosboxGame::typeText(const std::string& text) const
{
    // Key by key: DOSBox reads key codes, which `xdotool type` may remap.
    std::vector<std::string> keys;
    for (const char c : text) {
        // Each character becomes a one-character key name, which xdotool takes as the key of that
        // letter or digit.
        keys.emplace_back(1, c);
    }
    pressKeys(keys);
}

} // namespace wolf::game
