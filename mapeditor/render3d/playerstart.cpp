#include "playerstart.h"

namespace wolf::maps {

namespace {

constexpr int firstStartCode = 19;
constexpr int lastStartCode = 22;

} // namespace

std::optional<PlayerStart> findPlayerStart(const LevelBuffer& level)
{
    if (level.planes() < 2) {
        return std::nullopt;
    }
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const int code = level.cell(1, x, y);
            if (code >= firstStartCode && code <= lastStartCode) {
                return PlayerStart{{x, y}, static_cast<Facing>(code - firstStartCode)};
            }
        }
    }
    return std::nullopt;
}

} // namespace wolf::maps
