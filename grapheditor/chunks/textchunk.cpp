/*
 * Converts a Text chunk between stored bytes and the editor's text page. On reading, chunkText
 * cuts the decoded bytes to the length value, and textPageOf maps code page 437 to Unicode and
 * drops the CR of each CR LF. On writing, pageBytes maps back and rejoins the lines with CR LF
 * through textPageBytes, and storedText and exportText throw FileError when a character has no
 * code page 437 form.
 */
#include "textchunk.h"

#include "common/cp437.h"
#include "common/error.h"
#include "common/files.h"

#include <algorithm>
#include <optional>

namespace wolf::graph {

namespace {

// The page's lines in code page 437, joined with CR LF; nothing when the page
// holds a character code page 437 cannot show.
std::optional<Bytes> pageBytes(std::u16string_view page)
{
    const auto text = unicodeToCp437(page);
    if (!text) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each LF ends a line, so a page ending in LF gives a final empty line and gets back a
    // trailing CR LF.
    for (std::size_t end = text->find('\n'); end != std::string::npos; end = text->find('\n', start)) {
        lines.push_back(text->substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text->substr(start));
    return textPageBytes(lines);
}

} // namespace

std::string chunkText(std::span<const std::uint8_t> decoded, std::int32_t lengthValue, std::int64_t span)
{
    // A zero or negative length value also gives an empty page.
    if (span == 4 || lengthValue <= 0) {
        return {};
    }
    // The length is capped at what was decoded: E = 100 with 60 bytes decoded keeps 60.
    const std::size_t length = std::min(decoded.size(), static_cast<std::size_t>(lengthValue));
    return std::string(decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(length));
}

Bytes textPageBytes(const std::vector<std::string>& lines)
{
    Bytes bytes;
    // CR LF goes between lines, never after the last: {"a", "b"} gives a CR LF b.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            bytes.push_back('\r');
            bytes.push_back('\n');
        }
        bytes.insert(bytes.end(), lines[i].begin(), lines[i].end());
    }
    return bytes;
}

std::u16string textPageOf(const std::string& bytes)
{
    std::u16string text = cp437ToUnicode(bytes);
    // Only the CR is erased, so each CR LF becomes a single LF, and a CR not followed by LF stays.
    for (std::size_t at = text.find(u"\r\n"); at != std::u16string::npos; at = text.find(u"\r\n", at)) {
        text.erase(at, 1);
    }
    return text;
}

Bytes storedText(std::u16string_view page, const std::filesystem::path& graphFile, int chunk)
{
    auto bytes = pageBytes(page);
    if (!bytes) {
        throw FileError(graphFile, "the text of chunk " + std::to_string(chunk)
                                       + " holds characters that DOS code page 437 cannot show; nothing was stored");
    }
    return std::move(*bytes);
}

void exportText(std::u16string_view page, const std::filesystem::path& target)
{
    const auto bytes = pageBytes(page);
    if (!bytes) {
        throw FileError(target, "the text holds characters that DOS code page 437 cannot show");
    }
    // The conversion throws before anything is written, so a page that fails leaves `target`
    // untouched.
    writeFileAtomic(target, *bytes);
}

} // namespace wolf::graph
