#pragma once

#include <string>

namespace wolf::graph {

// The icon a message box shows.
enum class PromptKind { Information, Confirmation, Warning, Error };

// The messages and questions of the graphics operations, with their exact
// texts; the window shows them as message boxes, the command-line tool prints
// them, tests script them.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A message with an OK button.
    virtual void tell(PromptKind kind, const std::string& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool ask(PromptKind kind, const std::string& text) = 0;
};

} // namespace wolf::graph
