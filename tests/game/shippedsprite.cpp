/*
 * Reads and recolours sprite pages in the post layout the header describes. spritePosts finds a
 * column's post list through the offset table that follows the left and right column words, and
 * the other functions build on it. opaqueIn asks whether each given column has a post overlapping
 * a row range. recoloured gathers the page positions of the given columns' pixels, refuses when
 * another column's posts reach any of them, and otherwise writes the colour into a copy.
 */
#include "shippedsprite.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace wolf::game::test {

namespace {

// Reads a little-endian word, e.g. bytes 0x34 0x12 give 0x1234; a read past the page's end throws
// instead of reading out of range.
int word(std::span<const std::uint8_t> page, std::size_t at)
{
    if (at + 2 > page.size()) {
        throw std::runtime_error("the sprite page ends inside a post list");
    }
    return page[at] | (page[at + 1] << 8);
}

// The page positions of every pixel of the column's posts.
std::set<std::size_t> pixelsOf(std::span<const std::uint8_t> page, int column)
{
    std::set<std::size_t> pixels;
    for (const SpritePost& post : spritePosts(page, column)) {
        // Rows run from top to bottom − 1; row r lies at pixelOffset + (r − top).
        for (int row = post.top; row < post.bottom; ++row) {
            pixels.insert(post.pixelOffset + static_cast<std::size_t>(row - post.top));
        }
    }
    return pixels;
}

} // namespace

std::vector<SpritePost> spritePosts(std::span<const std::uint8_t> page, int column)
{
    const int left = word(page, 0);
    const int right = word(page, 2);
    std::vector<SpritePost> posts;
    // Columns outside the page's range give no posts, so they count as fully transparent.
    if (column < left || column > right) {
        return posts;
    }
    // Column c's post list starts at the word at byte 4 + 2 × (c − left), e.g. with left 10,
    // column 12 reads it from bytes 8 and 9; a zero end word ends the list.
    for (std::size_t at = static_cast<std::size_t>(word(page, 4 + 2 * static_cast<std::size_t>(column - left)));
         word(page, at) != 0; at += 6) {
        const int end = word(page, at) / 2;
        // The offset is signed, so a negative value still gives a page position once the start row
        // is added.
        const auto offset = static_cast<std::int16_t>(word(page, at + 2));
        const int start = word(page, at + 4) / 2;
        // The stored offset is where row 0 would lie, so row `start` lies at offset + start.
        posts.push_back({start, end, static_cast<std::size_t>(offset + start)});
    }
    return posts;
}

bool opaqueIn(std::span<const std::uint8_t> page, const std::vector<int>& columns, int top, int bottom)
{
    // Each column needs a post overlapping rows top … bottom − 1; e.g. rows 5 to 9 (bottom 10)
    // overlap top 8, bottom 12. An empty `columns` gives true.
    return std::all_of(columns.begin(), columns.end(), [&](int column) {
        const std::vector<SpritePost> posts = spritePosts(page, column);
        return std::any_of(posts.begin(), posts.end(),
                           [&](const SpritePost& post) { return post.top < bottom && post.bottom > top; });
    });
}

std::optional<Bytes> recoloured(std::span<const std::uint8_t> page, const std::vector<int>& columns,
                                std::uint8_t colour)
{
    std::set<std::size_t> changed;
    for (int column : columns) {
        const std::set<std::size_t> pixels = pixelsOf(page, column);
        changed.insert(pixels.begin(), pixels.end());
    }
    // Every other column from left to right is checked, since posts of different columns may point
    // at the same pixel bytes.
    for (int column = word(page, 0); column <= word(page, 2); ++column) {
        if (std::find(columns.begin(), columns.end(), column) != columns.end()) {
            continue;
        }
        for (std::size_t pixel : pixelsOf(page, column)) {
            if (changed.contains(pixel)) {
                // A shared pixel would recolour the other column too, so no page is given.
                return std::nullopt;
            }
        }
    }
    Bytes result(page.begin(), page.end());
    for (std::size_t pixel : changed) {
        if (pixel >= result.size()) {
            throw std::runtime_error("a post's pixels lie outside the sprite page");
        }
        result[pixel] = colour;
    }
    return result;
}

} // namespace wolf::game::test
