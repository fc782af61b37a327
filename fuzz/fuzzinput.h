#pragma once

#include "common/prompts.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wolf::fuzz {

// The input as text lines (LF ends a line, a CR before it is dropped), at most
// `maxLines` of them: the readers of our text files see the same lines.
inline std::vector<std::string> textLines(std::span<const std::uint8_t> data, std::size_t maxLines)
{
    std::vector<std::string> lines;
    auto start = data.begin();
    while (lines.size() < maxLines) {
        const auto end = std::find(start, data.end(), std::uint8_t{'\n'});
        auto last = end;
        if (end != data.end() && last != start && *(last - 1) == '\r') {
            --last;
        }
        lines.emplace_back(start, last);
        if (end == data.end()) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// Answers the cores' questions with the bits of a byte of the input, in turn.
class AnswerBits final : public Prompts {
public:
    explicit AnswerBits(std::uint8_t bits)
        : bits_(bits)
    {
    }
    bool ask(MessageKind, const std::string&) override
    {
        const bool yes = (bits_ & 1) != 0;
        bits_ = static_cast<std::uint8_t>(bits_ >> 1 | (yes ? 0x80 : 0));
        return yes;
    }
    void tell(MessageKind, const std::string&) override {}

private:
    std::uint8_t bits_;
};

} // namespace wolf::fuzz
