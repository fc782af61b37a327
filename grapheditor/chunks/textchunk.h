#pragma once

#include "common/bytes.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wolf::graph {

// The text page of a Text chunk: empty for a chunk of span 4 (a length field
// and nothing else), else the first E decoded bytes, one character each.
std::string chunkText(std::span<const std::uint8_t> decoded, std::int32_t lengthValue, std::int64_t span);

// The lines of a text file as the text page holds them after "Import text",
// joined with carriage return and line feed: the import file's bytes.
Bytes textPageBytes(const std::vector<std::string>& lines);

// The text page as it shows the bytes of a chunk or a text file: DOS code
// page 437, each line ending in a line feed.
std::u16string textPageOf(const std::string& bytes);

// The bytes USE stores for chunk `chunk` from the text page: code page 437,
// lines joined with carriage return and line feed. A character code page 437
// cannot show throws FileError naming the graphics file; nothing is stored.
Bytes storedText(std::u16string_view page, const std::filesystem::path& graphFile, int chunk);

// "Export selected" of a text: the page's bytes as USE stores them, written
// to `target`. A character code page 437 cannot show throws FileError naming
// the file.
void exportText(std::u16string_view page, const std::filesystem::path& target);

// Asked before a text file replaces the page.
inline const std::string textImportQuestion = "Continue? The original text will be lost";

} // namespace wolf::graph
