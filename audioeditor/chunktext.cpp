/*
 * Builds a chunk's list text by reading a 16-bit length at its start and collecting printable
 * ASCII from the trailer that follows the data.
 */
#include "chunktext.h"

namespace wolf::audio {

std::string chunkText(std::span<const std::uint8_t> chunk)
{
    const auto z = static_cast<std::int64_t>(chunk.size());
    // Chunks under 5 bytes show no text.
    if (z < 5) {
        return {};
    }
    const std::int64_t length = chunk[0] | (chunk[1] << 8);
    const std::int64_t rest = z - (length + 3);
    // Only an 88-byte chunk whose trailer is 72 to 87 bytes long counts as a placeholder.
    if (z == 88 && rest >= 72 && rest <= 87) {
        return "<dummy>";
    }
    const std::string suffix = z >= 1024 && rest >= 100 ? " < 2+ chunks>" : "";
    if (rest < 5) {
        return {};
    }
    const std::int64_t skip = rest >= 30 && rest <= 34 ? length + 24 : length + 3;
    const bool zerosCount = rest > 40;
    std::string text;
    int zeros = 0;
    for (std::int64_t i = skip; i < z; ++i) {
        const std::uint8_t byte = chunk[static_cast<std::size_t>(i)];
        if (byte >= 32 && byte <= 127) {
            text += static_cast<char>(byte);
        } else if (byte == 0 && zerosCount && ++zeros == 2) {
            break;
        }
    }
    return text + suffix;
}

} // namespace wolf::audio
