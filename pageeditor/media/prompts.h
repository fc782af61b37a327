#pragma once

#include <string>

namespace wolf::page {

enum class PromptKind { Information, Confirmation, Warning, Error };

// The questions and messages of the page-file commands, each with its exact
// text. The window answers them with its message boxes, tests with a script.
class Prompts {
public:
    virtual ~Prompts() = default;
    // A Yes/No question; true for Yes.
    virtual bool ask(PromptKind kind, const std::string& text) = 0;
    // A message with OK.
    virtual void tell(PromptKind kind, const std::string& text) = 0;
};

} // namespace wolf::page
