#pragma once

#include "childprocess.h"
#include "common/image.h"
#include "xvfbdisplay.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wolf::game {

// A DOS game program started in DOSBox: the folder mounted as drive C, the
// program's name in it and its arguments.
struct GameLaunch {
    std::filesystem::path folder;
    std::string program;
    std::vector<std::string> arguments;
    bool sound = false;
};

// The DOSBox configuration that runs the game and ends DOSBox when it
// ends: a fixed 640 × 400 window (each game pixel a square of four), as
// fast as the machine allows, sound devices off unless asked for.
std::string dosboxConfig(const GameLaunch& launch);

// The arguments that start level `level` (0-based; episode level / 10) of a
// Wolfenstein 3D engine game at once, without the title screens.
std::vector<std::string> levelArguments(int level);

// A game running in DOSBox on a display of its own. `workFolder` takes the
// configuration, DOSBox's home folder and the logs; the game folder gets
// nothing but what the game writes. Both programs end with the object.
class DosboxGame {
public:
    DosboxGame(const GameLaunch& launch, const std::filesystem::path& workFolder);

    // False once DOSBox has ended (the game quit, with an error or not).
    bool running() { return dosbox_->running(); }
    RgbImage screenshot() const;

    // Takes screenshots until one satisfies `wanted`; nullopt when the time
    // runs out or DOSBox ends first. `last` gets the latest screenshot.
    std::optional<RgbImage> waitForScreen(const std::function<bool(const RgbImage&)>& wanted,
                                          std::chrono::seconds timeout, RgbImage* last = nullptr);
    // Waits until the status bar and the 3D view show and the picture stops
    // changing (the level fades in): the first screen of the level, or nullopt.
    std::optional<RgbImage> waitForLevel(std::chrono::seconds timeout, RgbImage* last = nullptr);

    // Presses keys by their X names ("F2", "Return", "Escape") in turn, and
    // types text of letters and digits; the game window has the keyboard.
    void pressKeys(const std::vector<std::string>& keys) const;
    void typeText(const std::string& text) const;

private:
    XvfbDisplay display_;
    std::unique_ptr<ChildProcess> dosbox_;
};

} // namespace wolf::game
