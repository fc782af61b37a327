#include "textchunk.h"

#include <algorithm>

namespace wolf::graph {

std::string chunkText(std::span<const std::uint8_t> decoded, std::int32_t lengthValue, std::int64_t span)
{
    if (span == 4 || lengthValue <= 0) {
        return {};
    }
    const std::size_t length = std::min(decoded.size(), static_cast<std::size_t>(lengthValue));
    return std::string(decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(length));
}

Bytes textPageBytes(const std::vector<std::string>& lines)
{
    Bytes bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            bytes.push_back('\r');
            bytes.push_back('\n');
        }
        bytes.insert(bytes.end(), lines[i].begin(), lines[i].end());
    }
    return bytes;
}

} // namespace wolf::graph
