#pragma once

#include <string>

namespace wolf::graph {

// The type a list line names; None for a line without type text.
enum class ChunkType { None, ImageDimensions, Font, Picture, Endscreen, Palette, Text, Demo, Null, Tiles };

// Found by the type's word in the line ("Picture", "Palette", "Text",
// "Font", "Endscreen", "Demo", "Null", "Tiles"); the picture table's line
// "*Image   Dimensions" by "Image".
ChunkType chunkTypeOf(const std::string& line);

// The word searched for, and the word of the categories of Add new item and
// Rearrange.
const char* chunkTypeWord(ChunkType type);

// The file extension an exported chunk of this type gets: ".bmp" pictures,
// ".txt" texts, ".pal" palettes, ".wsf" fonts, ".rsd" end screens, ".dmo"
// demos, ".bin" the rest.
const char* exportExtension(ChunkType type);

} // namespace wolf::graph
