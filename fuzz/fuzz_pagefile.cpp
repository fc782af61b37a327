#include "pageeditor/items/itemlist.h"
#include "pageeditor/pagefile/pagefile.h"

#include "common/error.h"

#include <cstdint>

// Reads arbitrary bytes as a page file, reaches every chunk and every sound
// whose first page exists through its tables and, for files of up to 128 KB, builds the item list with
// thumbnails and waveforms (on a whole game's file that decodes hundreds of
// pictures per input; the sprite target covers their decoding).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wolf::page;
    try {
        const PageFile file = readPageFile(wolf::Bytes(data, data + size), "fuzz");
        for (int pointer = 0; pointer < file.pointerCount; ++pointer) {
            (void)file.chunk(pointer);
        }
        // The last sound's index is 0 also when the table holds no entry.
        for (int sound = 0; sound <= file.lastSoundIndex && static_cast<std::size_t>(sound) < file.sounds.size();
             ++sound) {
            if (file.soundPointer(sound) >= file.pointerCount) {
                continue; // the item list passes over a sound whose first page does not exist
            }
            try {
                (void)file.soundBytes(sound);
            } catch (const wolf::FileError&) {
            }
        }
        if (size <= 128 * 1024) {
            wolf::SeededRandom random(1);
            (void)readItemList(file, wolf::Palette{}, {true, 29}, random, nullptr);
        }
    } catch (const wolf::FileError&) {
    }
    return 0;
}
