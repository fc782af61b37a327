#include "tools/wolfdata/check/gamecheck.h"

#include <cstdint>

// Splits the input into the data files of one game and checks them: the
// first 18 bytes give each file's length (16 bits, cut to what is left).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wolf::check;
    constexpr std::size_t table = 2 * gameFileKinds;
    if (size < table) {
        return 0;
    }
    std::vector<GameFile> files;
    std::size_t pos = table;
    for (std::size_t kind = 0; kind < gameFileKinds; ++kind) {
        const std::size_t wanted = data[2 * kind] | data[2 * kind + 1] << 8;
        const std::size_t length = std::min(wanted, size - pos);
        files.push_back({std::string(baseName(static_cast<GameFileKind>(kind))) + ".wl6",
                         wolf::Bytes(data + pos, data + pos + length)});
        pos += length;
    }
    (void)checkGameSets(groupGameFiles(std::move(files)), bothEngines);
    return 0;
}
