#include "spriteencoder.h"

#include "spritecodec.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace wolf::page {

namespace {

class Encoder {
public:
    Encoder(const IndexedImage& picture, Packing packing)
        : picture_(picture)
        , packing_(packing)
    {
    }

    Bytes run();

private:
    bool opaque(int x, int y) const { return y >= 0 && picture_.at(x, y) != transparentIndex; }
    void putU16(std::size_t pos, int value);
    int u16(std::size_t pos) const { return out_[pos] | (out_[pos + 1] << 8); }
    std::size_t placePixels(const std::vector<std::uint8_t>& pixels);
    void encodeColumn(int x);
    void shareEarlierList(int x, std::size_t columnStart);

    const IndexedImage& picture_;
    Packing packing_;
    int left_ = 0;
    int right_ = 0;
    std::size_t headerSize_ = 0;
    std::size_t poolEnd_ = 0;
    std::size_t commandPos_ = 0;
    std::vector<std::uint8_t> out_;
};

void Encoder::putU16(std::size_t pos, int value)
{
    out_[pos] = static_cast<std::uint8_t>(value & 0xFF);
    out_[pos + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Tight packing takes the first pool position above the header's end whose
// bytes (as far as the pool reaches) equal the post's pixels (never empty);
// only positions holding the first pixel are compared.
std::size_t Encoder::placePixels(const std::vector<std::uint8_t>& pixels)
{
    std::size_t p = poolEnd_;
    if (packing_ == Packing::Tight && headerSize_ + 1 < poolEnd_) {
        const auto poolEnd = out_.begin() + static_cast<std::ptrdiff_t>(poolEnd_);
        for (auto at = std::find(out_.begin() + static_cast<std::ptrdiff_t>(headerSize_ + 1), poolEnd, pixels[0]);
             at != poolEnd; at = std::find(at + 1, poolEnd, pixels[0])) {
            const auto compared = std::min(static_cast<std::ptrdiff_t>(pixels.size()), poolEnd - at);
            if (std::equal(pixels.begin(), pixels.begin() + compared, at)) {
                p = static_cast<std::size_t>(at - out_.begin());
                break;
            }
        }
    }
    if (p + pixels.size() >= poolEnd_) {
        std::copy(pixels.begin(), pixels.end(), out_.begin() + static_cast<std::ptrdiff_t>(p));
        poolEnd_ = p + pixels.size();
    }
    return p;
}

void Encoder::encodeColumn(int x)
{
    const std::size_t columnStart = commandPos_;
    putU16(4 + 2 * static_cast<std::size_t>(x - left_), static_cast<int>(commandPos_));
    const int side = picture_.height;
    int bottom = 0;
    bool inPost = false;
    for (int y = side - 1; y >= -1; --y) {
        const bool isOpaque = opaque(x, y);
        if (isOpaque && !inPost) {
            bottom = y;
            inPost = true;
        } else if (!isOpaque && inPost) {
            const int top = y + 1;
            std::vector<std::uint8_t> pixels;
            for (int row = top; row <= bottom; ++row) {
                pixels.push_back(picture_.at(x, row));
            }
            const std::size_t p = placePixels(pixels);
            putU16(commandPos_, (bottom + 1) * 2);
            putU16(commandPos_ + 2, static_cast<int>(p) - top);
            putU16(commandPos_ + 4, top * 2);
            commandPos_ += 6;
            inPost = false;
        }
    }
    commandPos_ += 2;
    if (packing_ == Packing::Tight && x > left_) {
        shareEarlierList(x, columnStart);
    }
}

// Identical columns point to one post list.
void Encoder::shareEarlierList(int x, std::size_t columnStart)
{
    const std::size_t length = commandPos_ - columnStart;
    for (int earlier = left_; earlier < x; ++earlier) {
        const auto offset = static_cast<std::size_t>(u16(4 + 2 * static_cast<std::size_t>(earlier - left_)));
        if (std::memcmp(out_.data() + offset, out_.data() + columnStart, length) == 0) {
            putU16(4 + 2 * static_cast<std::size_t>(x - left_), static_cast<int>(offset));
            std::fill_n(out_.begin() + static_cast<std::ptrdiff_t>(columnStart), length + 1, 0);
            commandPos_ = columnStart;
            return;
        }
    }
}

Bytes Encoder::run()
{
    const int side = picture_.width;
    std::size_t opaqueCount = 0;
    left_ = side;
    right_ = -1;
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            if (opaque(x, y)) {
                ++opaqueCount;
                left_ = std::min(left_, x);
                right_ = std::max(right_, x);
            }
        }
    }
    if (right_ < 0) {
        throw SpriteEncodeError("The picture has no opaque pixels (every pixel has index 255); there is no sprite to "
                                "encode");
    }
    // The DOS engine's scalers read the column table from column 31 outwards
    // and draw a sprite exactly only when its range holds columns 30 and 31
    // or starts at 32 (see dosScalerReading). Empty columns pad the range to
    // that, a post list of just its zero word each. Pictures too small for
    // the rule keep their opaque range.
    const int middle = side / 2 - 1;
    if (middle >= 1 && left_ > middle) {
        left_ = middle + 1;
    } else if (middle >= 1) {
        left_ = std::min(left_, middle - 1);
        right_ = std::max(right_, middle);
    }
    const auto columns = static_cast<std::size_t>(right_ - left_ + 1);
    headerSize_ = 2 * columns + 4;
    std::size_t commandStart = headerSize_ + opaqueCount;
    commandStart += commandStart % 2;
    // Room for every post a column can have, the zero words and one spare byte.
    const std::size_t commandRoom = columns * ((static_cast<std::size_t>(side) / 2 + 1) * 6 + 2) + 1;
    out_.assign(2 * (commandStart + commandRoom), 0);
    putU16(0, left_);
    putU16(2, right_);
    poolEnd_ = headerSize_;
    commandPos_ = commandStart;
    for (int x = left_; x <= right_; ++x) {
        encodeColumn(x);
    }
    // Close the gap the shared pixels left between pool and post lists.
    const std::size_t gap = 2 * ((commandStart - poolEnd_) / 2);
    for (std::size_t k = 0; k < columns; ++k) {
        putU16(4 + 2 * k, u16(4 + 2 * k) - static_cast<int>(gap));
    }
    std::memmove(out_.data() + commandStart - gap, out_.data() + commandStart, commandPos_ + gap - commandStart);
    const std::size_t size = commandPos_ - gap;
    if (commandPos_ > 0xFFFF || size > 0xFFFF) {
        throw SpriteEncodeError("The sprite data would need " + std::to_string(size)
                                + " bytes; a sprite holds at most 65535");
    }
    out_.resize(size);
    return out_;
}

} // namespace

Bytes encodeSprite(const IndexedImage& picture, Packing packing)
{
    return Encoder(picture, packing).run();
}

} // namespace wolf::page
