#pragma once

#include "common/bytes.h"

#include <cstdint>
#include <span>

namespace wolf::maps::reference {

// The Carmack compressor's search rule spelled out as a plain search over
// every earlier word: the yardstick the fast compressor is measured and
// checked against.
Bytes carmackCompressPlain(std::span<const std::uint16_t> words);

} // namespace wolf::maps::reference
