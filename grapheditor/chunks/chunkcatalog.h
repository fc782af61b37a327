#pragma once

#include "chunktype.h"
#include "graphicsfile.h"
#include "tilechunk.h"

#include "grapheditor/codec/huffmandecoder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wolf::graph {

struct PictureSize {
    int width = 0;
    int height = 0;

    std::int64_t area() const { return static_cast<std::int64_t>(width) * height; }
    bool operator==(const PictureSize&) const = default;
};

// Called once per listed chunk during a rebuild, so a window can keep
// itself responsive and show progress: (chunk, chunk count).
using RebuildProgress = std::function<void(int, int)>;

// Everything a rebuild of the chunk list derives from the graphics file: the
// picture table (chunk 0), the first picture chunk F, each chunk's length
// value and its list line, which names its type.
class ChunkCatalog {
public:
    // Throws FileError naming the graphics file when chunk 0 holds no picture
    // size or when no chunk has the size of the first picture.
    static ChunkCatalog build(const GraphicsFile& file, const HuffmanDecoder& decoder,
                              const RebuildProgress& progress = {});

    int chunkCount() const { return static_cast<int>(lines_.size()); }
    // P and F.
    int pictureCount() const { return static_cast<int>(pictures_.size()); }
    int firstPicture() const { return firstPicture_; }
    // Entry i of the picture table; entries beyond P read as zero.
    PictureSize picture(int index) const;
    const std::vector<PictureSize>& pictures() const { return pictures_; }

    std::int32_t lengthValue(int chunk) const { return lengths_[static_cast<std::size_t>(chunk)]; }
    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& line(int chunk) const { return lines_[static_cast<std::size_t>(chunk)]; }
    // The type the chunk's line names; None for a chunk that has no type.
    ChunkType type(int chunk) const { return types_[static_cast<std::size_t>(chunk)]; }
    // The last chunk of this type, or -1.
    int lastOfType(ChunkType type) const;
    // Set while the list holds a Palette chunk (Spear of Destiny).
    bool spear() const { return spear_; }
    // The 8×8 tile chunk right after the pictures, listed as "*Tiles 8x8"
    // with its length value set to its decoded size.
    const TileChunk& tiles() const { return tiles_; }
    // The bits the decoder needs for chunk k: the tile chunk has no length
    // field and a known size.
    ChunkBits chunkBits(const GraphicsFile& file, int chunk) const;

    // "156 Chunks, 326568 Bytes total".
    std::string summary() const { return summary_; }

private:
    std::vector<PictureSize> pictures_;
    int firstPicture_ = 0;
    std::vector<std::int32_t> lengths_;
    std::vector<std::string> lines_;
    std::vector<ChunkType> types_;
    bool spear_ = false;
    TileChunk tiles_;
    std::string summary_;
};

// "Start: $0183, Compressed size: 391 Bytes".
std::string chunkStatus(const GraphicsFile& file, int chunk);
// The status shown when a line is selected: "1: Start $018B,  8300 Bytes,  compressed to 3467".
std::string selectionStatus(const GraphicsFile& file, const ChunkCatalog& catalog, int chunk);

} // namespace wolf::graph
