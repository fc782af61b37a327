// figsheet: draws the map editor's symbol sheet.
//   figsheet OUTPUT.bmp WOLFENSTEIN-PALETTE SPEAR-PALETTE
// The same palettes always give the same file, byte for byte.

#include "indexedbmp.h"
#include "symbolsheet.h"

#include "common/files.h"
#include "common/palettefile.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: figsheet OUTPUT.bmp WOLFENSTEIN-PALETTE SPEAR-PALETTE\n";
        return 2;
    }
    try {
        const wolf::Palette wolfenstein = wolf::readPaletteFile(argv[2]);
        const wolf::Palette spear = wolf::readPaletteFile(argv[3]);
        const wolf::Bytes bmp = wolf::figsheet::indexedBmp(wolf::figsheet::drawSymbolSheet(wolfenstein, spear));
        wolf::writeFileAtomic(argv[1], bmp);
    } catch (const std::exception& error) {
        std::cerr << "figsheet: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
