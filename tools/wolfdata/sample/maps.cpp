/*
 * Generates four 64 × 64 sample levels of three planes and writes them twice: as
 * Carmack-compressed GAMEMAPS with MAPHEAD in the target folder, and in the MAPTEMP layout with
 * copied planes in its maptemp subfolder. buildLevel refills one reused LevelBuffer for each
 * level. Plane 0 gets walls, areas, doors and the elevator, and plane 1 gets the start, enemies
 * and objects; one level also gets plane 2 codes. writeMapFiles stores each level into a
 * LevelStore and writes the converted data and its header.
 */
#include "../samplegame.h"

#include "mapeditor/mapfile/levelcount.h"
#include "mapeditor/mapfile/levelstore.h"

#include "common/files.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wolf::cli {

namespace {

using maps::LevelBuffer;

// Codes of the game's map planes that the sample levels use.
constexpr std::uint16_t floorArea = 108; // first area code; each room has its own
constexpr std::uint16_t verticalDoor = 90;
constexpr std::uint16_t horizontalDoor = 91;
constexpr std::uint16_t elevatorWall = 21;
constexpr std::uint16_t elevatorDoor = 100;
constexpr std::uint16_t playerStartEast = 20;
// Equal to floorArea, but it is only written to plane 1, while area codes go to plane 0.
constexpr std::uint16_t guardStanding = 108; // facing east; +1 … +3 turn
constexpr std::uint16_t guardPatrol = 112;
constexpr std::uint16_t dogPatrol = 138;
constexpr std::uint16_t lamp = 26;
constexpr std::uint16_t barrel = 24;
constexpr std::uint16_t treasure = 52;
constexpr std::uint16_t firstAid = 48;

// A 64 × 64 level of 3 × 3 rooms behind doors, with a player start, guards,
// a dog, decorations and an elevator at the far corner.
void buildLevel(LevelBuffer& level, int number, bool floorsAndCeilings)
{
    // The same buffer serves every level and only level 2 writes plane 2, so earlier contents must
    // not carry over.
    level.clear();
    level.setSize(64, 64);
    level.setPlanes(3);
    const int walls[] = {1 + number % 4, 8, 13, 2};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool border = x < 2 || y < 2 || x > 61 || y > 61;
            const bool divider = x == 22 || x == 42 || y == 22 || y == 42;
            // Rooms are numbered 0 to 8 in rows of three; x = 30, y = 50 gives 1 + 3 × 2 = room 7,
            // which is area code 115.
            const int room = (x / 21) % 3 + 3 * ((y / 21) % 3);
            level.setCell(0, x, y,
                          border || divider ? static_cast<std::uint16_t>(walls[(x + y) / 16 % 4])
                                            : static_cast<std::uint16_t>(floorArea + room));
            if (floorsAndCeilings && !border && !divider) {
                // The high byte is 1 to 3 by room and the low byte alternates 1 and 2 in 4 × 4
                // blocks; room 7 at (30, 50) gives 0x0202.
                level.setCell(2, x, y, static_cast<std::uint16_t>((1 + room % 3) << 8 | (1 + (x / 4 + y / 4) % 2)));
            }
        }
    }
    // Doors are cut after the walls, at the middle of each divider segment: twelve in all,
    // vertical on the x lines and horizontal on the y lines.
    for (const int line : {22, 42}) {
        for (const int middle : {12, 32, 52}) {
            level.setCell(0, line, middle, verticalDoor);
            level.setCell(0, middle, line, horizontalDoor);
        }
    }
    for (int y = 56; y < 62; ++y) {
        level.setCell(0, 55, y, elevatorWall);
    }
    level.setCell(0, 55, 58, elevatorDoor);

    level.setCell(1, 6, 6, playerStartEast);
    // Guards stay within 26 to 55 on both axes; every third one patrols and the rest stand facing
    // by i % 4, so level 0 gets codes 108, 109 and 112.
    const int guards = 3 + number;
    for (int i = 0; i < guards; ++i) {
        const int x = 26 + (i * 7) % 30;
        const int y = 26 + (i * 11) % 30;
        level.setCell(1, x, y, static_cast<std::uint16_t>(i % 3 == 2 ? guardPatrol : guardStanding + i % 4));
    }
    level.setCell(1, 30, 10, dogPatrol);
    for (int i = 0; i < 8; ++i) {
        level.setCell(1, 4 + i * 7, 40 + i % 2, i % 2 == 0 ? lamp : barrel);
    }
    level.setCell(1, 50, 50, treasure);
    level.setCell(1, 12, 50, firstAid);
}

void writeMapFiles(const std::filesystem::path& folder, const std::string& mapName, const std::string& extension,
                   maps::Layout layout, maps::PlaneMode mode)
{
    const std::vector<std::string> names{"Sample Entry", "Sample Halls", "Sample Floors", "Sample Exit"};
    maps::LevelStore store = maps::makeEmptyStore(layout, names, 64, 64, 3);
    LevelBuffer level;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        buildLevel(level, i, i == 2);
        store.store(i, level, 64, 64);
    }
    std::vector<std::size_t> offsets;
    // convertAll fills offsets with each level's place in the output, which maphead needs, so the
    // header is built after it.
    const Bytes mapBytes = store.convertAll(mode, false, offsets);
    // The sample command does not make the maptemp subfolder, so it is created here.
    std::filesystem::create_directories(folder);
    writeFileAtomic(folder / (mapName + extension), mapBytes);
    writeFileAtomic(folder / ("MAPHEAD" + extension), store.maphead(offsets));
}

} // namespace

void writeSampleMaps(const SampleGameOptions& options)
{
    const std::string extension = options.spear ? ".SOD" : ".WL6";
    writeMapFiles(options.dir, "GAMEMAPS", extension, maps::Layout::Gamemaps, maps::PlaneMode::CarmackCompress);
    // The 1.0 game's map files: MAPTEMP with RLEW planes.
    writeMapFiles(options.dir / "maptemp", "MAPTEMP", extension, maps::Layout::Maptemp, maps::PlaneMode::Copy);
}

} // namespace wolf::cli
