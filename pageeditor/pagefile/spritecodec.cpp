/*
 * Decodes a sprite chunk into a side × side indexed picture. The chunk starts with the left and
 * right column numbers, then one 16-bit offset per column. Each offset leads to a list of 6-byte
 * posts ended by a zero word. Each post holds its end row doubled, a signed pixel pointer that is
 * added to a row, and its start row doubled. Pixels no post covers keep the background, which is
 * transparent unless a ceiling-and-floor backdrop is enabled.
 */
#include "spritecodec.h"

#include "common/error.h"

#include <algorithm>
#include <string>

namespace wolf::page {

namespace {

// The ceiling index fills rows above side / 2 and floorIndex fills the rest: at side 64, rows 0 …
// 31 are ceiling.
IndexedImage backgroundPicture(int side, SpriteBackground background)
{
    IndexedImage picture(side, side, transparentIndex);
    if (background.enabled) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                picture.set(x, y, y < side / 2 ? background.ceiling : floorIndex);
            }
        }
    }
    return picture;
}

} // namespace

std::optional<DecodedSprite> decodeSprite(std::span<const std::uint8_t> chunk, int side, SpriteBackground background,
                                          const std::filesystem::path& source)
{
    const ByteReader reader(chunk, source);
    DecodedSprite sprite{backgroundPicture(side, background)};
    // Only the low byte of each column number counts. A reversed range, one past the picture or
    // one ending at column 0 gives no sprite.
    const int left = reader.u16(0) & 0xFF;
    const int right = reader.u16(2) & 0xFF;
    if (left > right || left > side - 1 || right > side - 1 || right == 0) {
        return std::nullopt;
    }
    const int columns = right - left + 1;
    // The smallest offset is where the post lists begin; the bytes between the column table and it
    // form the pixel pool.
    std::size_t smallestOffset = 0xFFFF;
    for (int k = 0; k < columns; ++k) {
        smallestOffset = std::min<std::size_t>(smallestOffset, reader.u16(4 + 2 * static_cast<std::size_t>(k)));
    }
    std::int64_t pixelsDrawn = 0;
    for (int k = 0; k < columns; ++k) {
        std::size_t pos = reader.u16(4 + 2 * static_cast<std::size_t>(k));
        for (int endWord = reader.u16(pos); endWord != 0; pos += 6, endWord = reader.u16(pos)) {
            const int endRow = endWord / 2;
            const int pixelPointer = reader.i16(pos + 2);
            const int startRow = (reader.u16(pos + 4) & 0xFF) / 2;
            sprite.usedSize = static_cast<std::int64_t>(pos) + 8;
            // A post without rows draws nothing but still counts toward usedSize.
            if (endRow - 1 < startRow) {
                continue;
            }
            if (endRow > side) {
                throw FileError(source, "a post of sprite column " + std::to_string(left + k) + " ends at row "
                                            + std::to_string(endRow) + ", below the picture");
            }
            // The pixel pointer is relative to row 0, so a post's pixels start at pointer +
            // startRow: pointer 100 with rows 10 … 19 reads bytes 110 … 119.
            const int first = pixelPointer + startRow;
            if (first < 0) {
                throw FileError(source, "a post of sprite column " + std::to_string(left + k)
                                            + " points before the start of the chunk");
            }
            const auto pixels =
                reader.slice(static_cast<std::size_t>(first), static_cast<std::size_t>(endRow - startRow));
            for (int r = startRow; r < endRow; ++r) {
                sprite.picture.set(left + k, r, pixels[static_cast<std::size_t>(r - startRow)]);
            }
            pixelsDrawn += endRow - startRow;
        }
    }
    // When each post has its own pixel bytes, the pool holds at least the pixels drawn; a negative
    // result shows shared bytes. Example: 5 columns give a 14-byte table, and lists at 200 with
    // 190 pixels drawn give −4.
    sprite.packingSlack = static_cast<std::int64_t>(smallestOffset) - (2 * columns + 4) - pixelsDrawn;
    return sprite;
}

} // namespace wolf::page
