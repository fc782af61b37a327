#include "pageeditor/items/itemlist.h"
#include "pageeditor/pagefile/pagefile.h"

#include "common/error.h"

#include <cstdint>

// Reads arbitrary bytes as a page file and builds its item list with
// thumbnails and waveforms.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const wolf::page::PageFile file = wolf::page::readPageFile(wolf::Bytes(data, data + size), "fuzz");
        wolf::SeededRandom random(1);
        (void)wolf::page::readItemList(file, wolf::Palette{}, {true, 29}, random, nullptr);
    } catch (const wolf::FileError&) {
    }
    return 0;
}
