#include "pageeditor/pagefile/spritecodec.h"
#include "pageeditor/pagefile/spritecolumns.h"
#include "pageeditor/pagefile/spriteencoder.h"

#include "common/error.h"

#include <cstdint>
#include <cstdlib>

// Decodes arbitrary bytes as a sprite chunk; what decodes must survive
// encoding and decoding again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wolf::page;
    try {
        const auto sprite = decodeSprite({data, size}, 64, {}, "fuzz");
        if (!sprite) {
            return 0;
        }
        for (Packing packing : {Packing::Tight, Packing::Light}) {
            try {
                const wolf::Bytes encoded = encodeSprite(sprite->picture, packing);
                // The column range is always one the DOS scalers draw
                // exactly.
                const int left = encoded[0] | encoded[1] << 8;
                const int right = encoded[2] | encoded[3] << 8;
                if (dosScalerReading(left, right) != ScalerReading::Exact) {
                    std::abort();
                }
                const auto again = decodeSprite(encoded, 64, {}, "again");
                if (!again || again->picture != sprite->picture) {
                    std::abort();
                }
            } catch (const SpriteEncodeError&) {
            }
        }
    } catch (const wolf::FileError&) {
    }
    return 0;
}
