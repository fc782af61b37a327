#pragma once

#include "common/bytes.h"
#include "common/image.h"

#include <stdexcept>

namespace wolf::page {

// Tight packing lets posts reuse pixel runs already in the pool and identical
// columns share one post list; light packing gives every post its own pixels.
enum class Packing { Tight, Light };

class SpriteEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Encodes an S × S picture (index 255 transparent) as a sprite chunk. The
// column range is one the DOS scalers draw exactly: it starts at column 32
// (S / 2) when no pixel lies left of it, and otherwise holds columns 30 and
// 31; empty columns pad it. Posts of a
// column are listed bottom first; the post lists start at an even position
// behind the pixel pool. Throws SpriteEncodeError for a picture
// without opaque pixels and for a result that does not fit 16-bit positions.
Bytes encodeSprite(const IndexedImage& picture, Packing packing);

} // namespace wolf::page
