#pragma once

#include "common/numbertext.h"

#include <string>

namespace wolf::test {

// A definitions line in memory layout: code (objects already + 256), kind,
// name, image field number (columns 36-43), symbol and comment.
inline std::string defLine(int code, char kind, const std::string& name, int image = 0, int symbol = 0,
                           const std::string& comment = {})
{
    std::string paddedName = name;
    paddedName.resize(22, ' ');
    std::string line =
        rightAligned6(code) + kind + paddedName + "  " + "    " + rightAligned8(image) + " " + rightAligned4(symbol);
    return comment.empty() ? line : line + " " + comment;
}

} // namespace wolf::test
