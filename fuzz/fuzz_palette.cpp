/*
 * Writes the input to a temporary file under each palette extension and reads it back, so each
 * format's reader sees the same bytes.
 */
#include "common/error.h"
#include "common/files.h"
#include "common/palettefile.h"

#include <cstdint>
#include <filesystem>
#include <unistd.h>

// Reads arbitrary bytes as both palette formats.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto folder = std::filesystem::temp_directory_path();
    // The process id keeps parallel fuzzing processes apart.
    const auto stem = "wolffuzz-" + std::to_string(::getpid());
    for (const char* extension : {".pal", ".act"}) {
        const auto file = folder / (stem + extension);
        wolf::writeFileAtomic(file, {data, size});
        try {
            (void)wolf::readPaletteFile(file);
        } catch (const wolf::FileError&) {
        }
        wolf::removeFileQuietly(file);
    }
    return 0;
}
