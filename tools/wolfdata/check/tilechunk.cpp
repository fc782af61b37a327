/*
 * Finds the tile chunk and detects a length prefix stored before it: a whole number of tiles that
 * decodes to exactly that many bytes.
 */
#include "tilechunk.h"

#include "grapheditor/chunks/tilechunk.h"

#include "common/error.h"

namespace wolf::check {

// Example: 10 pictures put the tiles in chunk 13.
int tileChunkIndex(int pictureCount)
{
    return 3 + pictureCount;
}

std::optional<std::int32_t> tileChunkLengthPrefix(const graph::GraphicsFile& file, const graph::HuffmanDecoder& decoder,
                                                  int chunk)
{
    if (file.span(chunk) <= 4) {
        return std::nullopt;
    }
    const graph::ChunkBits bits = file.chunkBits(chunk);
    if (!bits.lengthFieldValid() || bits.lengthValue % graph::tileBytes != 0) {
        return std::nullopt;
    }
    // A decoding error means no prefix.
    try {
        if (decoder.decode(bits).size() == static_cast<std::size_t>(bits.lengthValue)) {
            return bits.lengthValue;
        }
    } catch (const FileError&) {
    }
    return std::nullopt;
}

} // namespace wolf::check
