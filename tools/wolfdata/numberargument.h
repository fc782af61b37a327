#pragma once

#include <stdexcept>
#include <string>

namespace wolf::cli {

// A command-line argument that does not say what it must; the tool prints
// the message and exits with the usage status.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole decimal number (no sign, no blanks, no trailing text) from an
// argument. `kind` names what the number counts ("a chunk number", "a level
// number"), so a bad one reads "N must be a chunk number, got 'x'".
int numberArgument(const std::string& text, const std::string& kind, const std::string& name = "N");

} // namespace wolf::cli
