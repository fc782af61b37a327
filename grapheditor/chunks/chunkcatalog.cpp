/*
 * Builds the chunk list from the graphics file. Chunk 0 decodes to the picture table, and the
 * first chunk whose length value equals the first picture's area marks F. Each chunk then gets a
 * type and a list line. These come from its position and length value, or from its decoded bytes
 * when those don't decide. The status lines read offsets and spans straight from the file.
 */
#include "chunkcatalog.h"

#include "common/error.h"
#include "common/numbertext.h"

#include <algorithm>
#include <cstdio>

namespace wolf::graph {

namespace {

std::string hexOffset(std::uint32_t offset)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04X", offset);
    return text;
}

// A chunk's type and the text of its list line after the number.
struct Listing {
    ChunkType type;
    std::string text;
};

// The chunks whose type needs their decoded bytes.
Listing scannedType(const Bytes& decoded, std::int32_t length)
{
    // A decoded size 9 or more bytes away from the length value makes the chunk Null; for example,
    // length 100 with 109 decoded bytes.
    const std::int64_t difference = static_cast<std::int64_t>(decoded.size()) - length;
    if (difference >= 9 || difference <= -9) {
        return {ChunkType::Null, "*Null"};
    }
    // Fewer than 5 bytes at or above 128 reads as text, so decoded[0] below is reached only with
    // at least 5 bytes.
    const auto high = std::count_if(decoded.begin(), decoded.end(), [](std::uint8_t b) { return b >= 128; });
    if (high < 5) {
        return {ChunkType::Text, " Text" + rightAlignedLast(length, 16) + " Bytes"};
    }
    const auto demoLike =
        std::count_if(decoded.begin(), decoded.end(), [](std::uint8_t b) { return b >= 114 && b <= 150; });
    // A chunk over 100 bytes with few bytes in 114–150 is taken as a demo; its first byte plus one
    // is the level shown.
    if (demoLike < 5 && length > 100) {
        return {ChunkType::Demo,
                "*Demo level" + rightAlignedLast(decoded[0] + 1, 3) + rightAlignedLast(length, 7) + " Bytes"};
    }
    return {ChunkType::None, ""};
}

} // namespace

PictureSize ChunkCatalog::picture(int index) const
{
    if (index < 0 || index >= pictureCount()) {
        return {};
    }
    return pictures_[static_cast<std::size_t>(index)];
}

int ChunkCatalog::lastOfType(ChunkType type) const
{
    const auto found = std::find(types_.rbegin(), types_.rend(), type);
    // The distance from a reverse iterator to rend counts up to and including the found element,
    // so subtracting 1 gives its forward index.
    return found == types_.rend() ? -1 : static_cast<int>(std::distance(found, types_.rend())) - 1;
}

ChunkCatalog ChunkCatalog::build(const GraphicsFile& file, const HuffmanDecoder& decoder,
                                 const RebuildProgress& progress)
{
    ChunkCatalog catalog;
    const int chunks = file.chunkCount();

    const Bytes table = decoder.decode(file.chunkBits(0));
    if (table.size() < 4) {
        throw FileError(file.graphPath(),
                        "chunk 0 holds no picture table: it decodes to " + std::to_string(table.size()) + " bytes");
    }
    // Every 4 bytes are one picture's width and height, each little-endian; a trailing remainder
    // under 4 bytes is ignored.
    for (std::size_t i = 0; i + 4 <= table.size(); i += 4) {
        catalog.pictures_.push_back({table[i] | table[i + 1] << 8, table[i + 2] | table[i + 3] << 8});
    }
    // The size check above guarantees at least one table entry. The search keeps the lowest chunk
    // after 0 whose length value equals that area, and F staying 0 means no chunk matched.
    const std::int64_t firstArea = catalog.pictures_[0].area();
    catalog.firstPicture_ = 0;
    for (int k = 1; k < chunks && catalog.firstPicture_ == 0; ++k) {
        if (file.lengthValue(k) == firstArea) {
            catalog.firstPicture_ = k;
        }
    }
    if (catalog.firstPicture_ == 0) {
        throw FileError(file.graphPath(), "no chunk has the size of the first picture ("
                                              + std::to_string(catalog.pictures_[0].width) + " x "
                                              + std::to_string(catalog.pictures_[0].height) + " = "
                                              + std::to_string(firstArea) + " bytes)");
    }

    const int first = catalog.firstPicture_;
    const int afterPictures = first + catalog.pictureCount();
    if (afterPictures < chunks) {
        if (const int count = countTiles(file, afterPictures, decoder); count > 0) {
            catalog.tiles_ = {afterPictures, count};
        }
    }
    for (int k = 0; k < chunks; ++k) {
        if (progress) {
            progress(k, chunks);
        }
        // The tile chunk has no length field, so its listed length value is the decoded size of
        // its tiles.
        if (k == catalog.tiles_.chunk) {
            catalog.lengths_.push_back(static_cast<std::int32_t>(catalog.tiles_.bytes()));
            catalog.types_.push_back(ChunkType::Tiles);
            catalog.lines_.push_back(rightAlignedLast(k, 4) + "*Tiles 8x8" + rightAlignedLast(catalog.tiles_.count, 6)
                                     + " Tiles");
            continue;
        }
        const std::int32_t length = file.lengthValue(k);
        catalog.lengths_.push_back(length);
        Listing listing;
        // The first test that matches decides, so a zero length beats position, and chunks between
        // 0 and F are fonts whatever their size.
        if (length == 0) {
            listing = {ChunkType::Text, " Text?              0 Bytes"};
        } else if (k == 0) {
            listing = {ChunkType::ImageDimensions, "*Image   Dimensions"};
        } else if (k < first) {
            listing = {ChunkType::Font, "*Font    Height" + rightAlignedLast(decoder.decode(file.chunkBits(k))[0], 4)};
        } else if (k < first + catalog.pictureCount() && catalog.picture(k - first).area() == length) {
            const PictureSize size = catalog.picture(k - first);
            listing = {ChunkType::Picture,
                       " Picture" + rightAlignedLast(size.width, 4) + "  x" + rightAlignedLast(size.height, 4)};
        } else if (length >= 4000 && length <= 4008) {
            listing = {ChunkType::Endscreen, "*Endscreen"};
        } else if (length == 768 && catalog.picture(k - first).area() != 768) {
            listing = {ChunkType::Palette, " Palette"};
            catalog.spear_ = true;
        } else {
            listing = scannedType(decoder.decode(file.chunkBits(k)), length);
        }
        catalog.types_.push_back(listing.type);
        catalog.lines_.push_back(rightAlignedLast(k, 4) + listing.text);
    }
    catalog.summary_ = std::to_string(chunks) + " Chunks, " + std::to_string(file.size()) + " Bytes total";
    return catalog;
}

ChunkBits ChunkCatalog::chunkBits(const GraphicsFile& file, int chunk) const
{
    return chunk == tiles_.chunk ? tileChunkBits(file, tiles_) : file.chunkBits(chunk);
}

std::string chunkStatus(const GraphicsFile& file, int chunk)
{
    // The span includes the chunk's 4-byte length field, which the compressed size leaves out.
    return "Start: $" + hexOffset(file.offset(chunk)) + ", Compressed size: " + std::to_string(file.span(chunk) - 4)
           + " Bytes";
}

std::string selectionStatus(const GraphicsFile& file, const ChunkCatalog& catalog, int chunk)
{
    std::string status = std::to_string(chunk) + ": Start $" + hexOffset(file.offset(chunk));
    if (catalog.type(chunk) != ChunkType::Null) {
        status += ",  " + std::to_string(catalog.lengthValue(chunk)) + " Bytes";
    }
    // The tile chunk has no length field, so its whole span is compressed data; a Null chunk shows
    // no byte count.
    const std::int64_t lengthField = chunk == catalog.tiles().chunk ? 0 : 4;
    return status + ",  compressed to " + std::to_string(file.span(chunk) - lengthField);
}

} // namespace wolf::graph
