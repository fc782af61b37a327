#pragma once

#include "childprocess.h"
#include "common/image.h"
#include "engine.h"
#include "xvfbdisplay.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wolf::game {

// An engine playing a game folder: on the user's screen, or hidden on a
// display of its own where its screen can be read and keys pressed.
// `logFolder` takes DOSBox's configuration, the engine's output and, for a
// hidden run, DOSBox's home folder; the game folder gets nothing but what
// the engine writes. The engine and its display end with the object.
class GameRun {
public:
    enum class Screen { Desktop, Hidden };

    // Throws std::runtime_error when the engine (or the display) cannot be
    // started, std::invalid_argument for an engine it cannot be given.
    GameRun(const Engine& engine, const RunPlace& place, Screen screen, const std::filesystem::path& logFolder);

    // False once the engine has ended (the game quit, with an error or not).
    bool running() { return engine_->running(); }
    // The engine ended within its first seconds: it never got as far as
    // playing, and its output says why.
    bool endedAtStart();
    // What the engine wrote to its standard output and error so far.
    std::string output() const;

    // Hidden runs only: the display's picture, whole and in game pixels.
    RgbImage displayPicture() const;
    RgbImage screenshot() const;

    // Takes screenshots until one satisfies `wanted`; nullopt when the time
    // runs out or the engine ends first. `last` gets the latest screenshot.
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
    const XvfbDisplay& hiddenDisplay() const;

    std::optional<XvfbDisplay> display_;
    std::filesystem::path outputFile_;
    std::unique_ptr<ChildProcess> engine_;
    std::chrono::steady_clock::time_point started_;
};

} // namespace wolf::game
