#include "audioeditor/chunktable.h"

#include "common/error.h"

#include <cstdint>

// An AUDIOHED and an AUDIOT (the first two bytes give the header's length in
// offsets): reading the chunk table must list every line and give the bytes
// of each, or refuse with a FileError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const std::size_t headerSize = std::min<std::size_t>(size - 2, 4 * std::size_t(data[0] | (data[1] & 0x03) << 8));
    const wolf::Bytes header(data + 2, data + 2 + headerSize);
    const wolf::Bytes audio(data + 2 + headerSize, data + size);
    const wolf::audio::ChunkTable table(header, audio);
    (void)table.summary();
    try {
        table.validate("AUDIOHED.WL6", "AUDIOT.WL6");
    } catch (const wolf::FileError&) {
        return 0;
    }
    (void)table.lines();
    for (int line = 0; line < table.lineCount(); ++line) {
        try {
            (void)table.lineBytes(line, "AUDIOT.WL6");
        } catch (const wolf::FileError&) {
        }
    }
    return 0;
}
