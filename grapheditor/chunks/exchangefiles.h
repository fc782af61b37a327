#pragma once

#include "common/image.h"
#include "common/palette.h"
#include "common/workfiles.h"

#include <filesystem>
#include <string>

namespace wolf::graph {

// The exchange files by which running instances pass chunks to each other
// ("from app"), all in the work folder.
struct ExchangeFiles {
    std::filesystem::path folder;

    std::filesystem::path picture() const { return folder / workfile::graphExchangePicture; }
    std::filesystem::path demo() const { return folder / workfile::graphExchangeDemo; }
    std::filesystem::path transfer() const { return folder / workfile::graphExchangeNote; }
    std::filesystem::path signal() const { return folder / workfile::graphSignal; }

    // "vga.bmp": the selected picture in the palette in use.
    void writePicture(const IndexedImage& picture, const Palette& palette) const;
    // "vga.dem": the selected demo, a copy of its decoded bytes.
    void writeDemo(const std::filesystem::path& decoded) const;
    // "trens.txt": line 1 the folder of the graphics file, line 2 characters
    // 2 to 15 of the selected chunk's list line.
    void writeTransfer(const std::filesystem::path& graphFile, const std::string& listLine) const;

    // The signal by which a starting instance tells one already running in
    // this folder that it is there: a copy of the shared settings file (empty
    // without one). It has a name of its own: the program itself is called
    // "grimbol" and may live in the work folder.
    void announceStart(const std::filesystem::path& settingsFile) const;
    void endAnnouncement() const;
    bool startAnnounced() const;
};

} // namespace wolf::graph
