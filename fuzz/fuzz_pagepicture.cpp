#include "fuzz/fuzzpicture.h"

#include "pageeditor/media/pictureimport.h"
#include "pageeditor/pagefile/spriteencoder.h"
#include "pageeditor/pagefile/wallcodec.h"

#include <cstdint>
#include <cstdlib>

// A loaded picture (four bytes: the item kind, side and size, the width, the
// height, the palette and packing) brought into the page file's palette and made a wall or a sprite:
// the wall bytes must decode to the matched picture.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wolf::page;
    if (size < 4) {
        return 0;
    }
    const bool sprite = (data[0] & 0x80) != 0;
    // Sides of 4 to 32 take the same paths as the game's 64 at a quarter of
    // the cost of matching colours; 64 comes up too.
    const int side = (data[0] & 0x0F) == 0x0F ? 64 : 4 * (1 + (data[0] & 0x07));
    const int width = 1 + data[1] + (data[0] & 0x20 ? 256 : 0);
    const int height = 1 + data[2] + (data[0] & 0x40 ? 256 : 0);
    const std::span<const std::uint8_t> colours(data + 4, size - 4);
    const wolf::Palette palette = wolf::fuzz::paletteFrom((data[3] & 1) != 0, colours);
    const ImportedPicture imported = matchPicture(wolf::fuzz::pictureFrom(width, height, colours), side, palette);
    if (imported.picture.width != side || imported.picture.height != side) {
        std::abort();
    }
    if (!sprite) {
        if (decodeWall(wallColumns(imported.picture), side) != imported.picture) {
            std::abort();
        }
        return 0;
    }
    try {
        (void)encodeSprite(imported.picture, (data[3] & 2) != 0 ? Packing::Tight : Packing::Light);
    } catch (const SpriteEncodeError&) {
    }
    return 0;
}
