/*
 * Maps each chunk type to its list word and its export file extension.
 */
#include "chunktype.h"

namespace wolf::graph {

const char* chunkTypeWord(ChunkType type)
{
    switch (type) {
    case ChunkType::ImageDimensions:
        return "Image";
    case ChunkType::Font:
        return "Font";
    case ChunkType::Picture:
        return "Picture";
    case ChunkType::Endscreen:
        return "Endscreen";
    case ChunkType::Palette:
        return "Palette";
    case ChunkType::Text:
        return "Text";
    case ChunkType::Demo:
        return "Demo";
    case ChunkType::Null:
        return "Null";
    case ChunkType::Tiles:
        return "Tiles";
    // None has no word and falls through to the empty string, as does any value outside the enum.
    case ChunkType::None:
        break;
    }
    return "";
}

const char* exportExtension(ChunkType type)
{
    switch (type) {
    case ChunkType::Picture:
        return ".bmp";
    case ChunkType::Text:
        return ".txt";
    case ChunkType::Palette:
        return ".pal";
    case ChunkType::Font:
        return ".wsf";
    case ChunkType::Endscreen:
        return ".rsd";
    case ChunkType::Demo:
        return ".dmo";
    // Image dimensions, Null, Tiles and None all export as raw bytes.
    default:
        return ".bin";
    }
}

} // namespace wolf::graph
