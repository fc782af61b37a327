#pragma once

#include "mapeditor/mapfile/mapfile.h"
#include "mapeditor/mapfile/mapkinds.h"

#include "common/bytes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wolf::test {

using maps::Layout;

// One level of a hand-built map file.
struct FixtureLevel {
    int width = 64;
    int height = 64;
    int planes = 3;
    std::string name;
    std::function<std::uint16_t(int plane, int x, int y)> code;
};

// Rooms of walls around floor codes, a few objects, and (plane 2) floor codes,
// varying with `seed`; codes stay below 0xA7 so nothing looks compressed.
FixtureLevel roomsLevel(const std::string& name, int seed, int width = 64, int height = 64, int planes = 3);

// An uncompressed map file of the layout (signature "TESTMAPS") and the
// header offsets of its levels.
struct FixtureMap {
    Bytes map;
    std::vector<std::int32_t> headerOffsets;
    Bytes maphead() const;
};
FixtureMap uncompressedMap(Layout layout, const std::vector<FixtureLevel>& levels);

// Opens a map file as the editor does, sampling with a fixed seed; the test
// fails when the file does not open.
maps::OpenResult openMap(const std::filesystem::path& path, std::uint32_t seed);

// Per level in list order: width, height, then every plane's codes row by row.
std::vector<std::vector<std::uint16_t>> levelWords(const maps::MapFile& map);

} // namespace wolf::test
