#pragma once

#include "common/image.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace wolf::game {

// What the game shows, in its own 320 × 200 pixels (DOSBox shows each one
// as a square of the window's pixels; the window fills the display).
constexpr int screenWidth = 320;
constexpr int screenHeight = 200;

// A rectangle of game pixels: columns left … right − 1, rows top … bottom − 1.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The parts of the play screen at the start of a level (view size 15 of
// version 1.4): the 3D view inside its border, the status bar below, and
// the face in it, which looks around at random.
constexpr ScreenArea viewArea{40, 20, 280, 140};
constexpr ScreenArea statusBarArea{8, 160, 312, 200};
constexpr ScreenArea faceArea{132, 160, 164, 200};

// A display's picture from binary PPM bytes. Throws std::runtime_error for
// anything else.
RgbImage displayPicture(const std::string& portablePixmap);
// A display's picture cut down to game pixels; throws std::runtime_error
// when it is smaller than the game's screen.
RgbImage gamePixels(const RgbImage& display);

// The picture of display `display`, taken with ImageMagick's import, as it
// is and in game pixels.
RgbImage takeDisplayPicture(const std::string& display);
RgbImage takeScreenshot(const std::string& display);

// Takes screenshots of `display` until one satisfies `wanted`; nullopt when
// the time runs out or `running` turns false first. `last` gets the latest.
std::optional<RgbImage> waitForScreen(const std::string& display, const std::function<bool(const RgbImage&)>& wanted,
                                      std::chrono::seconds timeout, const std::function<bool()>& running,
                                      RgbImage* last = nullptr);
// Waits until the status bar and the 3D view show and the picture stops
// changing (the level fades in): the first screen of the level, or nullopt.
std::optional<RgbImage> waitForLevel(const std::string& display, std::chrono::seconds timeout,
                                     const std::function<bool()>& running, RgbImage* last = nullptr);

// The status bar is drawn, in the game's blue.
bool statusBarShown(const RgbImage& screen);
// The 3D view is drawn: the view area no longer shows the border colour
// (as it does around the "Get Psyched" plaque while the level loads).
bool viewDrawn(const RgbImage& screen);

// The pixels that differ between two screens, the face left out.
int differingPixels(const RgbImage& a, const RgbImage& b);

// The colour a 6-bit VGA palette entry shows on DOSBox's screen.
Rgb shownColour(Rgb eightBitEntry);

// Writes the screen as a BMP enlarged to the window's size, for looking at.
void saveScreen(const RgbImage& screen, const std::filesystem::path& path);

} // namespace wolf::game
