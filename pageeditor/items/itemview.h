#pragma once

#include "itemlist.h"

#include "common/image.h"
#include "common/random.h"

#include <cstdint>
#include <optional>
#include <string>

namespace wolf::page {

// Everything the window shows of the selected item, drawn by the core.
struct ItemView {
    int pointer = 0;          // the pointer the "Pointer" label names
    std::int64_t start = 0;   // offset in the file
    std::int64_t size = 0;    // wall: pointer length, sprite: used size, sound: its length
    IndexedImage picture;     // walls and sprites: the S × S display picture (empty when not decodable)
    IndexedImage preview;     // walls and sprites: the 384 × 384 preview
    RgbImage waveform;        // sounds: the 384 × 384 waveform
    std::string pointerLabel; // "Pointer 12(ID:7)"
    std::string numberLabel;  // the sprite number for sprites, else empty
    std::string note;         // "Tight packing" / "Light packing" / the duration of a sound
    std::optional<bool> tight;
};

struct ViewOptions {
    bool background = false;
    std::uint8_t ceiling = 29;
};

// Draws a list item. `listLine` is its line in the list (item text and
// description): a wall whose line does not mention "Door" shows its tile code.
// Throws FileError for a sprite whose posts fall outside its chunk.
ItemView viewItem(const PageFile& file, const ListItem& item, const std::string& listLine, ViewOptions options,
                  RandomSource& random);

// The details read-outs: decimal, or hexadecimal with `digits` digits.
std::string detailNumber(std::int64_t value, bool hex, int digits);

} // namespace wolf::page
