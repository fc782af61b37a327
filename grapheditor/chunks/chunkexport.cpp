/*
 * Writes the selected chunk by type: a shown picture as BMP, a palette as a JASC file, a text from
 * the text page, and anything else by copying its decoded-bytes file.
 */
#include "chunkexport.h"

#include "bmpexport.h"
#include "textchunk.h"

#include "common/files.h"
#include "common/palettefile.h"

namespace wolf::graph {

void exportChunk(ChunkType type, const ExportSources& sources, const std::filesystem::path& target)
{
    if (type == ChunkType::Picture && sources.picture != nullptr) {
        writeFileAtomic(target, pictureToBmp(*sources.picture, sources.palette));
    } else if (type == ChunkType::Palette) {
        writePaletteFile(target, sources.palette, PaletteFormat::JascPal);
    } else if (type == ChunkType::Text) {
        exportText(sources.textPage, target);
    } else {
        copyFileAtomic(sources.decodeFile, target);
    }
}

} // namespace wolf::graph
