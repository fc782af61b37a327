/*
 * Builds map files byte by byte for the map tests and reads opened maps back. roomsLevel gives
 * each level a code function. uncompressedMap calls that function for every plane and cell to lay
 * out an uncompressed file in either layout, and records each level's header offset. maphead turns
 * those offsets into a MAPHEAD image to write next to the map. openMap opens a path with a seeded
 * random source, and levelWords flattens each opened level for comparison.
 */
#include "mapfixture.h"

#include "common/random.h"

#include <gtest/gtest.h>

#include "mapeditor/mapfile/levelheader.h"

namespace wolf::test {

using maps::idTag;
using maps::LevelHeader;

FixtureLevel roomsLevel(const std::string& name, int seed, int width, int height, int planes)
{
    FixtureLevel level{width, height, planes, name, {}};
    // The lambda copies width, height and seed, so the returned level's codes stay valid after
    // this call returns.
    level.code = [=](int plane, int x, int y) -> std::uint16_t {
        // Walls ring the border. They also run down every sixteenth column except rows where y % 7
        // == 3, and along every twelfth row except columns where x % 9 == 4, which leaves doorways
        // between rooms.
        const bool wall = x == 0 || y == 0 || x == width - 1 || y == height - 1 || (x % 16 == 0 && y % 7 != 3)
                          || (y % 12 == 0 && x % 9 != 4);
        if (plane == 0) {
            // Plane 0 gives walls codes 1 to 8 and floors codes 108 to 111; for seed 1, cell (0,0)
            // is a wall with code 1 + (0 + 1) % 8 = 2.
            return static_cast<std::uint16_t>(wall ? 1 + (x / 16 + seed) % 8 : 108 + (y / 12 + seed) % 4);
        }
        if (plane == 1) {
            // Plane 1 puts an object code from 23 to 62 on a floor cell only where (7x + 3y +
            // seed) % 29 is 0, and 0 everywhere else.
            return static_cast<std::uint16_t>(!wall && (x * 7 + y * 3 + seed) % 29 == 0 ? 23 + (x + y) % 40 : 0);
        }
        // Every plane after plane 1 gets 0 on walls and 1 to 3 on floors.
        return static_cast<std::uint16_t>(wall ? 0 : 1 + (x / 8 + y / 8 + seed) % 3);
    };
    return level;
}

Bytes FixtureMap::maphead() const
{
    ByteWriter head;
    head.u16(0xABCD);
    // The image is the leading word plus 100 32-bit offsets, 402 bytes in all; offsets past the
    // hundredth are dropped and unused entries stay 0.
    for (std::size_t i = 0; i < 100; ++i) {
        head.u32(i < headerOffsets.size() ? static_cast<std::uint32_t>(headerOffsets[i]) : 0u);
    }
    return head.take();
}

FixtureMap uncompressedMap(Layout layout, const std::vector<FixtureLevel>& levels)
{
    FixtureMap fixture;
    ByteWriter out;
    out.append(std::string("TESTMAPS"));
    for (const FixtureLevel& level : levels) {
        LevelHeader header;
        header.width = static_cast<std::uint16_t>(level.width);
        header.height = static_cast<std::uint16_t>(level.height);
        header.setName(level.name);
        const std::size_t headerAt = out.size();
        // MAPTEMP reserves the header ahead of the planes and fills it in once their offsets and
        // lengths are known; GAMEMAPS appends it after them.
        if (layout == Layout::Maptemp) {
            out.append(Bytes(LevelHeader::size, 0));
        }
        // This is held in 16 bits, so width × height × 2 must stay under 65536; a 64 × 64 plane
        // gives 8192.
        const auto planeBytes = static_cast<std::uint16_t>(level.width * level.height * 2);
        for (int p = 0; p < level.planes; ++p) {
            header.planeOffset[p] = static_cast<std::int32_t>(out.size());
            // GAMEMAPS planes carry one extra leading word, planeBytes + 2, ahead of the size
            // word. A 64 × 64 plane therefore spans 8196 bytes here and 8194 under MAPTEMP.
            if (layout == Layout::Gamemaps) {
                out.u16(static_cast<std::uint16_t>(planeBytes + 2));
            }
            out.u16(planeBytes);
            for (int y = 0; y < level.height; ++y) {
                for (int x = 0; x < level.width; ++x) {
                    out.u16(level.code(p, x, y));
                }
            }
            header.planeLength[p] = static_cast<std::uint16_t>(out.size() - header.planeOffset[p]);
        }
        // Taking the bytes out lets the header be appended or written in place; the writer is
        // rebuilt from them afterwards.
        Bytes bytes = out.take();
        if (layout == Layout::Gamemaps) {
            // A GAMEMAPS header starts right after the level's last plane.
            fixture.headerOffsets.push_back(static_cast<std::int32_t>(bytes.size()));
            header.append(bytes);
        } else {
            fixture.headerOffsets.push_back(static_cast<std::int32_t>(headerAt));
            header.writeAt(bytes, headerAt);
        }
        // Each level ends with the tag, placed after the header in both layouts.
        bytes.insert(bytes.end(), idTag.begin(), idTag.end());
        out = ByteWriter(std::move(bytes));
    }
    fixture.map = out.take();
    return fixture;
}

maps::OpenResult openMap(const std::filesystem::path& path, std::uint32_t seed)
{
    SeededRandom random(seed);
    maps::OpenHooks hooks{random, {}, {}};
    maps::OpenResult result = maps::MapFile::open(path, hooks);
    // EXPECT is non-fatal, so a failed open still hands its result back to the caller.
    EXPECT_TRUE(result.file) << result.fatalMessage;
    return result;
}

std::vector<std::vector<std::uint16_t>> levelWords(const maps::MapFile& map)
{
    std::vector<std::vector<std::uint16_t>> levels;
    for (int list = 0; list < map.levelCount(); ++list) {
        maps::LevelBuffer buffer;
        // Levels are read in list order, through the file position each list entry maps to.
        map.store().load(map.store().filePositionOf(list), buffer, {});
        // Width and height lead each level's words, so two levels with equal codes but different
        // shapes still differ.
        std::vector<std::uint16_t> cells{static_cast<std::uint16_t>(buffer.width()),
                                         static_cast<std::uint16_t>(buffer.height())};
        for (int p = 0; p < buffer.planes(); ++p) {
            for (int y = 0; y < buffer.height(); ++y) {
                for (int x = 0; x < buffer.width(); ++x) {
                    cells.push_back(buffer.cell(p, x, y));
                }
            }
        }
        levels.push_back(std::move(cells));
    }
    return levels;
}

} // namespace wolf::test
