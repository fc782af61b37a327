#pragma once

#include "common/ui/desktop.h"
#include "common/ui/dialogs.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wolf::test {

// Dialogs answered from a script. Each message must match the next expected
// one exactly (kind, text, buttons); each file dialog must be the next
// expected kind and title. Anything else, or a step left over, fails the test.
class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs() = default;
    ~ScriptedDialogs() override;

    // Expect a message; YesNo questions are answered with `answer`.
    ScriptedDialogs& expect(MessageKind kind, const std::string& text, Buttons buttons, Answer answer = Answer::Ok);
    ScriptedDialogs& expectConfirm(const std::string& text, bool yes);
    ScriptedDialogs& expectInfo(const std::string& text);
    ScriptedDialogs& expectError(const std::string& text);
    // An error box whose text contains `part` (for texts carrying a system reason).
    ScriptedDialogs& expectErrorContaining(const std::string& part);

    // The cores' prompts: a message with OK, a Yes/No question.
    ScriptedDialogs& expectTell(MessageKind kind, const std::string& text) { return expect(kind, text, Buttons::Ok); }
    ScriptedDialogs& expectAsk(MessageKind kind, const std::string& text, bool yes)
    {
        return expect(kind, text, Buttons::YesNo, yes ? Answer::Yes : Answer::No);
    }
    // A question whose text contains `part` (for texts carrying a number).
    ScriptedDialogs& expectAskContaining(MessageKind kind, const std::string& part, bool yes);

    // Expect a file dialog; std::nullopt cancels it. An empty title matches any.
    ScriptedDialogs& expectOpen(std::optional<std::filesystem::path> answer, const std::string& title = {});
    ScriptedDialogs& expectSave(std::optional<std::filesystem::path> answer, const std::string& title = {});

    Answer message(MessageKind kind, const std::string& text, Buttons buttons) override;
    std::optional<std::filesystem::path> openFile(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> saveFile(const FileDialogOptions& options) override;

    // The specs of every file dialog shown, in order.
    const std::vector<FileDialogOptions>& fileDialogsShown() const { return shown_; }
    bool done() const { return steps_.empty(); }

private:
    enum class StepKind { Message, Open, Save };
    struct Step {
        StepKind kind;
        MessageKind messageKind = MessageKind::Information;
        std::string text;
        Buttons buttons = Buttons::Ok;
        Answer answer = Answer::Ok;
        bool partial = false;
        std::optional<std::filesystem::path> file;
    };

    std::optional<std::filesystem::path> fileDialog(StepKind kind, const FileDialogOptions& options);

    std::deque<Step> steps_;
    std::vector<FileDialogOptions> shown_;
};

// Records the outside programs started instead of starting them. With
// `noPrograms` set it acts as a desktop that has no program for anything:
// every call throws FileError naming what was to be opened.
class RecordingDesktop final : public Desktop {
public:
    void startHelp(const HelpCommand& command, const std::filesystem::path& workFolder) override;
    void openFolder(const std::filesystem::path& folder) override;
    void openInPaint(const std::filesystem::path& picture) override;

    bool noPrograms = false;
    std::vector<std::string> started;

private:
    void record(const std::filesystem::path& target, const std::string& entry);
};

} // namespace wolf::test
