#pragma once

#include "mapkinds.h"

#include "common/bytes.h"
#include "common/random.h"

#include <cstdint>
#include <vector>

namespace wolf::maps {

// No map file holds more levels than MAPHEAD can list.
constexpr std::size_t maxLevels = 255;

// MAPHEAD as read and checked against its map file.
struct MapheadCheck {
    bool valid = false;
    // Leading positive entries (at most 255): the levels, in list order.
    std::vector<std::int32_t> levelOffsets;
};

// The tag word is read and not checked; the levels are the leading positive
// entries. MAPHEAD is valid when every entry lies inside the map file, each
// level's first two planes lie inside it and declare the same expanded size,
// and the last level's header and tag fit in the file.
MapheadCheck checkMaphead(const Bytes& maphead, const ByteReader& map, Layout layout);

// Level headers found from the "!ID!" tags, in file order. In the MAPTEMP
// layout the first header lies at 8 with no tag before it.
std::vector<std::size_t> scanIdTags(const ByteReader& map, Layout layout);

// Level headers of a width × height level found by their size words and the
// expanded size their first two planes declare, in file order.
std::vector<std::size_t> scanHeaders(const ByteReader& map, Layout layout, int width, int height);

// Samples 2000 byte pairs: 20 that start with a Carmack near tag mean RLEW +
// Carmack, else 20 RLEW tags mean RLEW, else the planes are uncompressed.
Compression detectCompression(const ByteReader& map, RandomSource& random);

} // namespace wolf::maps
