#pragma once

#include "levelbuffer.h"
#include "savedgame.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace wolf::maps::savedgame {

// The game keeps its levels at 64 x 64 tiles.
constexpr int side = 64;
constexpr std::size_t tileMapSize = side * side;
constexpr std::size_t objectMapSize = 2 * tileMapSize;

// Where the records keep their fields: SAVEGAM-named files and the others.
struct Layout {
    int expectedActorSize;
    int firstActorSize;
    int lastActorSize;
    int actorClass;
    int actorDirection;
    int actorTileX;
    int actorTileY;
    int actorFlag;
    bool fixedStaticLimit; // 4000 instead of the word after the actors
    int staticSize;
    int staticShape;
    int staticFlag;
    int doorLock;
};

inline constexpr Layout savegamLayout{60, 53, 60, 4, 14, 24, 26, 45, true, 8, 4, 6, 4};
inline constexpr Layout otherLayout{73, 73, 89, 6, 22, 34, 36, 54, false, 13, 2, 8, 3};

// The file's bytes: reads outside it are asked for with `has` first.
class SaveBytes {
public:
    explicit SaveBytes(std::span<const std::uint8_t> data)
        : data_(data)
    {
    }
    std::size_t size() const { return data_.size(); }
    bool has(std::size_t pos, std::size_t length) const { return pos <= data_.size() && length <= data_.size() - pos; }
    std::uint8_t u8(std::size_t pos) const { return data_[pos]; }
    std::uint16_t u16(std::size_t pos) const { return static_cast<std::uint16_t>(data_[pos] | (data_[pos + 1] << 8)); }

private:
    std::span<const std::uint8_t> data_;
};

// The object map behind the tile map: a word per tile, in column order.
class ObjectMap {
public:
    ObjectMap(const SaveBytes& bytes, std::size_t tileMap)
        : bytes_(bytes)
        , start_(tileMap + tileMapSize)
    {
    }
    std::uint16_t at(int x, int y) const { return bytes_.u16(start_ + 2 * static_cast<std::size_t>(x * side + y)); }
    static bool isDoor(std::uint16_t value) { return value >= 128 && value <= 255; }
    std::size_t end() const { return start_ + objectMapSize; }

private:
    const SaveBytes& bytes_;
    std::size_t start_;
};

struct Tile {
    int x = 0;
    int y = 0;
};

inline bool onMap(int x, int y)
{
    return x < side && y < side;
}

// Puts the actors, static objects and doors into plane 1 and plane 0 and
// counts them; the tile map is in plane 0 already.
void readObjects(const SaveBytes& bytes, const Layout& layout, const std::optional<Tile>& firstDoor, SavedGame& game,
                 LevelBuffer& level);

} // namespace wolf::maps::savedgame
