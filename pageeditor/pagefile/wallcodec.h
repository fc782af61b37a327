#pragma once

#include "common/bytes.h"
#include "common/image.h"

#include <span>

namespace wolf::page {

// A wall chunk is the S × S picture column by column, each column top to
// bottom. `bytes` may run past the chunk; when it ends early the remaining
// pixels repeat the last byte (0 when there is none).
IndexedImage decodeWall(std::span<const std::uint8_t> bytes, int side);

// The picture column by column, as a wall chunk stores it.
Bytes wallColumns(const IndexedImage& picture);

} // namespace wolf::page
