#pragma once

#include <string>

namespace wolf::graph {

// The type a chunk's list line names; None for a chunk without a type.
enum class ChunkType { None, ImageDimensions, Font, Picture, Endscreen, Palette, Text, Demo, Null, Tiles };

// The type's word in the list line ("Picture", "Palette", "Text", "Font",
// "Endscreen", "Demo", "Null", "Tiles"; "Image" for the picture table), and
// the word of the categories of Add new item and Rearrange.
const char* chunkTypeWord(ChunkType type);

// The file extension an exported chunk of this type gets: ".bmp" pictures,
// ".txt" texts, ".pal" palettes, ".wsf" fonts, ".rsd" end screens, ".dmo"
// demos, ".bin" the rest.
const char* exportExtension(ChunkType type);

} // namespace wolf::graph
