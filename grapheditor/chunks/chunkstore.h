#pragma once

#include "chunkcatalog.h"
#include "common/prompts.h"
#include "graphicsfile.h"

#include "grapheditor/codec/codetable.h"

#include "common/bytes.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wolf::graph {

// The new contents of the two work copies after a change, and the raw
// picture table that went into chunk 0.
struct RewrittenFiles {
    Bytes graph;
    Bytes header;
    Bytes pictureTable;
};

// Replaces chunk k (1 … N − 2) by `data` compressed against the dictionary,
// and chunk 0 by the picture table `pictures`, moving every later offset.
// Asks "Compressed size is … Bytes, more than 65536. Continue?" and, for a
// new end screen of an unusual size, "Filesize is outside normal range
// 4000-4008. Continue?"; a No returns nothing and changes nothing. Throws
// FileError when the result would not fit the file's 24-bit offsets or
// length fields. When k is the tile chunk of `tiles` it is stored without a
// length field, and data of any other size than its tiles is refused with a
// message (the game's tile count is compiled in).
std::optional<RewrittenFiles> storeChunk(const GraphicsFile& file, const std::vector<PictureSize>& pictures,
                                         const CodeTable& codes, int chunk, std::span<const std::uint8_t> data,
                                         bool newEndscreen, Prompts& prompts, const TileChunk& tiles = {});

// "The 8x8 tile chunk holds 35 tiles (2240 bytes) …": why data of `size`
// bytes cannot replace the tiles.
std::string tileSizeMessage(const TileChunk& tiles, std::size_t size);

// Rewrites the chunks after the last picture grouped by category: "Demo";
// then "Endscreen", "Palette", "Text" for Spear of Destiny, else "Text",
// "Endscreen". Chunks of no category (such as the 8×8 tiles) come first, in
// their order, so nothing is lost. Nothing to do without a picture.
std::optional<RewrittenFiles> rearrangeChunks(const GraphicsFile& file, const ChunkCatalog& catalog);

// The "Save chunks list" text: the game's VGAGRAPH path, an empty line, the
// list lines.
std::vector<std::string> chunksListText(const std::filesystem::path& gameGraphPath, const ChunkCatalog& catalog);

} // namespace wolf::graph
