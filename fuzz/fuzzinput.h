#pragma once

#include "common/prompts.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wolf::fuzz {

// The input as text lines (LF ends a line, a CR before it is dropped), at most
// `maxLines` of them: the readers of our text files see the same lines.
inline std::vector<std::string> textLines(std::span<const std::uint8_t> data, std::size_t maxLines)
{
    std::vector<std::string> lines(1);
    for (const std::uint8_t byte : data) {
        if (byte == '\n') {
            if (!lines.back().empty() && lines.back().back() == '\r') {
                lines.back().pop_back();
            }
            if (lines.size() == maxLines) {
                break;
            }
            lines.emplace_back();
        } else {
            lines.back().push_back(static_cast<char>(byte));
        }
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
