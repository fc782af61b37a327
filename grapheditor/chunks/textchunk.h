#pragma once

#include "common/bytes.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wolf::graph {

// The text page of a Text chunk: empty for a chunk of span 4 (a length field
// and nothing else), else the first E decoded bytes, one character each.
std::string chunkText(std::span<const std::uint8_t> decoded, std::int32_t lengthValue, std::int64_t span);

// The lines of a text file as the text page holds them after "Import text",
// joined with carriage return and line feed: the import file's bytes.
Bytes textPageBytes(const std::vector<std::string>& lines);

// Asked before a text file replaces the page.
inline const std::string textImportQuestion = "Continue? The original text will be lost";

} // namespace wolf::graph
