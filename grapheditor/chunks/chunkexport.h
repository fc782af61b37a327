#pragma once

#include "chunktype.h"

#include "common/image.h"
#include "common/palette.h"

#include <filesystem>
#include <string>

namespace wolf::graph {

// What "Export selected" writes from: the picture shown for the selected
// chunk (none when another is shown), the palette in use, the text page and
// the chunk's decoded bytes.
struct ExportSources {
    const IndexedImage* picture = nullptr;
    const Palette& palette;
    std::u16string textPage;
    std::filesystem::path decodeFile;
};

// "Export selected": a picture as BMP in the palette in use, a palette as a
// JASC palette file, a text as the text page's bytes, anything else (and a
// picture not shown) as its decoded bytes.
void exportChunk(ChunkType type, const ExportSources& sources, const std::filesystem::path& target);

} // namespace wolf::graph
