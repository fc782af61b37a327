#include "pageeditor/media/wavfile.h"

#include "common/error.h"

#include <cstdint>

// Reads arbitrary bytes as a WAV file and converts it both ways.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wolf::page;
    try {
        const WavLayout layout = inspectWav({data, size}, "fuzz");
        (void)wavSamples({data, size}, layout);
        if (layout.rate >= 1000) { // lower rates only make the output longer
            (void)resampledTo6896({data, size}, layout);
        }
    } catch (const wolf::FileError&) {
    }
    return 0;
}
