/*
 * Reads the hidden display's picture and judges what the game shows. ImageMagick's import gives a
 * binary PPM, displayPicture parses it, and gamePixels cuts it down to 320 × 200 game pixels.
 * waitForScreen polls screenshots until a test passes. waitForLevel chains two such waits built on
 * statusBarShown, viewDrawn and differingPixels.
 */
#include "gamescreen.h"

#include "childprocess.h"
#include "common/bmpfile.h"
#include "common/files.h"

#include <sstream>
#include <stdexcept>
#include <thread>

namespace wolf::game {

namespace {

// The next header number of a PPM, past blanks and comments.
int headerNumber(const std::string& bytes, std::size_t& at)
{
    while (at < bytes.size() && (std::isspace(static_cast<unsigned char>(bytes[at])) || bytes[at] == '#')) {
        if (bytes[at] == '#') {
            // A comment runs to its newline, which the next pass skips as a blank. Without a
            // newline, at becomes npos, no digits follow, and the call throws.
            at = bytes.find('\n', at);
        } else {
            ++at;
        }
    }
    int value = 0;
    bool any = false;
    while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at]))) {
        value = value * 10 + (bytes[at++] - '0');
        any = true;
    }
    if (!any) {
        throw std::runtime_error("the screenshot is not a binary PPM");
    }
    return value;
}

} // namespace

RgbImage displayPicture(const std::string& portablePixmap)
{
    if (!portablePixmap.starts_with("P6")) {
        throw std::runtime_error("the screenshot is not a binary PPM");
    }
    std::size_t at = 2;
    const int width = headerNumber(portablePixmap, at);
    const int height = headerNumber(portablePixmap, at);
    const int maximum = headerNumber(portablePixmap, at);
    // Skips the single whitespace byte that ends the header; the pixel bytes start right after it.
    ++at;
    if (maximum != 255 || width < 1 || height < 1
        || portablePixmap.size() < at + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
        throw std::runtime_error("the screenshot is not a whole 8-bit binary PPM");
    }
    RgbImage picture(width, height);
    for (std::size_t pixel = 0; pixel < picture.pixels.size(); ++pixel) {
        const std::size_t source = at + pixel * 3;
        picture.pixels[pixel] = Rgb{static_cast<std::uint8_t>(portablePixmap[source]),
                                    static_cast<std::uint8_t>(portablePixmap[source + 1]),
                                    static_cast<std::uint8_t>(portablePixmap[source + 2])};
    }
    return picture;
}

RgbImage gamePixels(const RgbImage& display)
{
    // Whole display pixels per game pixel: 640 × 400 gives 2, and 1024 × 768 gives 3, with at
    // least 600 rows needed. The top-left pixel of each square is taken, and anything beyond
    // 320·scale × 200·scale is ignored.
    const int scale = display.width / screenWidth;
    if (scale < 1 || display.height < screenHeight * scale) {
        throw std::runtime_error("the screenshot is " + std::to_string(display.width) + " x "
                                 + std::to_string(display.height)
                                 + "; the game's window fills a display of whole multiples of 320 x 200");
    }
    RgbImage screen(screenWidth, screenHeight);
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            screen.set(x, y, display.at(x * scale, y * scale));
        }
    }
    return screen;
}

RgbImage takeDisplayPicture(const std::string& display)
{
    // runCommand gathers the PPM from standard output together with standard error; a nonzero
    // status throws with that text.
    const CommandResult shot = runCommand({"import", "-display", display, "-window", "root", "-depth", "8", "ppm:-"});
    if (shot.status != 0) {
        throw std::runtime_error("import could not take a screenshot of " + display + ": " + shot.output);
    }
    return displayPicture(shot.output);
}

RgbImage takeScreenshot(const std::string& display)
{
    return gamePixels(takeDisplayPicture(display));
}

std::optional<RgbImage> waitForScreen(const std::string& display, const std::function<bool(const RgbImage&)>& wanted,
                                      std::chrono::seconds timeout, const std::function<bool()>& running,
                                      RgbImage* last)
{
    constexpr auto pollInterval = std::chrono::milliseconds(400);
    const auto end = std::chrono::steady_clock::now() + timeout;
    // Time and the running check come before each screenshot, so a zero timeout or an engine
    // already ended gives nullopt without taking one.
    while (std::chrono::steady_clock::now() < end && running()) {
        RgbImage screen = takeScreenshot(display);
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

std::optional<RgbImage> waitForLevel(const std::string& display, std::chrono::seconds timeout,
                                     const std::function<bool()>& running, RgbImage* last)
{
    // Each of the two waits gets the full timeout, so the call can take up to twice it.
    const auto shown = waitForScreen(
        display, [](const RgbImage& screen) { return statusBarShown(screen) && viewDrawn(screen); }, timeout, running,
        last);
    if (!shown) {
        return std::nullopt;
    }
    RgbImage previous = *shown;
    return waitForScreen(
        display,
        [&previous](const RgbImage& screen) {
            const bool still = differingPixels(previous, screen) == 0;
            previous = screen;
            return still;
        },
        timeout, running, last);
}

bool statusBarShown(const RgbImage& screen)
{
    int blue = 0;
    int all = 0;
    for (int y = statusBarArea.top; y < statusBarArea.bottom; ++y) {
        for (int x = statusBarArea.left; x < statusBarArea.right; ++x) {
            const Rgb c = screen.at(x, y);
            blue += c.b >= 128 && c.r < 64 && c.g < 64 ? 1 : 0;
            ++all;
        }
    }
    // At least two fifths must be blue: of the bar's 304 × 40 = 12160 pixels, 4864. Integer
    // products avoid rounding.
    return blue * 5 >= all * 2;
}

bool viewDrawn(const RgbImage& screen)
{
    // Pixel (0, 0) lies outside the view area and gives the border's colour.
    const Rgb border = screen.at(0, 0);
    int bordered = 0;
    int all = 0;
    for (int y = viewArea.top; y < viewArea.bottom; ++y) {
        for (int x = viewArea.left; x < viewArea.right; ++x) {
            bordered += screen.at(x, y) == border ? 1 : 0;
            ++all;
        }
    }
    // Fewer than a tenth of the view may show that colour: of 240 × 120 = 28800 pixels, at most
    // 2879.
    return bordered * 10 < all;
}

int differingPixels(const RgbImage& a, const RgbImage& b)
{
    int differing = 0;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            // Only the first 320 × 200 pixels of each image are compared.
            differing += !faceArea.contains(x, y) && a.at(x, y) != b.at(x, y) ? 1 : 0;
        }
    }
    return differing;
}

Rgb shownColour(Rgb entry)
{
    // DOSBox widens 6 bits v to 8 as (v << 2) | (v >> 4).
    const auto widen = [](std::uint8_t c) { return static_cast<std::uint8_t>((c & 0xFC) | (c >> 6)); };
    return Rgb{widen(entry.r), widen(entry.g), widen(entry.b)};
}

void saveScreen(const RgbImage& screen, const std::filesystem::path& path)
{
    RgbImage large(screen.width * 2, screen.height * 2);
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            // Each game pixel becomes a 2 × 2 block, so 320 × 200 is saved as 640 × 400.
            large.set(x, y, screen.at(x / 2, y / 2));
        }
    }
    writeFileAtomic(path, bmpFile(large));
}

} // namespace wolf::game
