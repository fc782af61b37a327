#pragma once

#include <string>

namespace wolf {

// The icon a message box shows.
enum class MessageKind { Information, Confirmation, Warning, Error };

// The result of a core command that asks first: Declined when a question was
// answered No and the command stopped there. Callers must look at it.
enum class [[nodiscard]] Outcome{Done, Declined};

// The questions and messages of the cores' commands, each with its exact
// text. The windows answer them with message boxes (their Dialogs), the
// command-line tool from its options, tests from a script.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A Yes/No question; true for Yes.
    virtual bool ask(MessageKind kind, const std::string& text) = 0;
    // A message with an OK button.
    virtual void tell(MessageKind kind, const std::string& text) = 0;
};

} // namespace wolf
