/*
 * Implements ScriptedDialogs and RecordingDesktop. Chained expect calls queue Steps. Each message
 * or file dialog then takes the front step, checks its kind, text and buttons with gtest, and
 * returns the scripted answer. Any step left at destruction is reported as a failure.
 * RecordingDesktop appends one text per request to started, or throws when noPrograms is set.
 */
#include "scripteddialogs.h"

#include "common/error.h"

#include <gtest/gtest.h>

namespace wolf::test {

namespace {

const char* kindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return "information";
    case MessageKind::Confirmation:
        return "confirmation";
    case MessageKind::Warning:
        return "warning";
    case MessageKind::Error:
        return "error";
    }
    // This is reached only for a value outside the four named kinds.
    return "?";
}

} // namespace

ScriptedDialogs::~ScriptedDialogs()
{
    // Each step still queued here was scripted but never used.
    for (const Step& step : steps_) {
        ADD_FAILURE() << "expected dialog never shown: "
                      << (step.kind == StepKind::Message ? kindName(step.messageKind) : "file dialog") << " \""
                      << step.text << "\"";
    }
}

ScriptedDialogs& ScriptedDialogs::expect(MessageKind kind, const std::string& text, Buttons buttons, Answer answer)
{
    // Exact match (partial false), and no file answer.
    steps_.push_back({StepKind::Message, kind, text, buttons, answer, false, std::nullopt});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectConfirm(const std::string& text, bool yes)
{
    return expect(MessageKind::Confirmation, text, Buttons::YesNo, yes ? Answer::Yes : Answer::No);
}

ScriptedDialogs& ScriptedDialogs::expectInfo(const std::string& text)
{
    return expect(MessageKind::Information, text, Buttons::Ok);
}

ScriptedDialogs& ScriptedDialogs::expectError(const std::string& text)
{
    return expect(MessageKind::Error, text, Buttons::Ok);
}

ScriptedDialogs& ScriptedDialogs::expectErrorContaining(const std::string& part)
{
    // partial = true makes message() accept any text that contains part.
    steps_.push_back({StepKind::Message, MessageKind::Error, part, Buttons::Ok, Answer::Ok, true, std::nullopt});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectAskContaining(MessageKind kind, const std::string& part, bool yes)
{
    steps_.push_back(
        {StepKind::Message, kind, part, Buttons::YesNo, yes ? Answer::Yes : Answer::No, true, std::nullopt});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectOpen(std::optional<std::filesystem::path> answer, const std::string& title)
{
    // An empty title skips the title check in fileDialog.
    steps_.push_back({StepKind::Open, MessageKind::Information, title, Buttons::Ok, Answer::Ok, false, answer});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectSave(std::optional<std::filesystem::path> answer, const std::string& title)
{
    steps_.push_back({StepKind::Save, MessageKind::Information, title, Buttons::Ok, Answer::Ok, false, answer});
    return *this;
}

Answer ScriptedDialogs::message(MessageKind kind, const std::string& text, Buttons buttons)
{
    // A wrong or missing step gives a neutral answer: No for yes/no questions, Ok otherwise.
    if (steps_.empty() || steps_.front().kind != StepKind::Message) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << " message: \"" << text << "\"";
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    const Step step = steps_.front();
    steps_.pop_front();
    // Kinds are compared by name so that a failure prints readable words.
    EXPECT_EQ(kindName(step.messageKind), std::string(kindName(kind))) << "for \"" << text << "\"";
    if (step.partial) {
        EXPECT_NE(text.find(step.text), std::string::npos) << "\"" << text << "\" lacks \"" << step.text << "\"";
    } else {
        EXPECT_EQ(step.text, text);
    }
    EXPECT_EQ(step.buttons == Buttons::YesNo, buttons == Buttons::YesNo) << "buttons of \"" << text << "\"";
    // The scripted answer counts only for yes/no questions. Other messages always return Ok.
    return buttons == Buttons::YesNo ? step.answer : Answer::Ok;
}

std::optional<std::filesystem::path> ScriptedDialogs::fileDialog(StepKind kind, const FileDialogOptions& options)
{
    // Options are recorded before the checks, so even unexpected dialogs appear in shown_.
    shown_.push_back(options);
    const char* name = kind == StepKind::Open ? "open" : "save";
    if (steps_.empty() || steps_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << name << " dialog \"" << options.title << "\" (" << options.filter << ")";
        return std::nullopt;
    }
    const Step step = steps_.front();
    steps_.pop_front();
    if (!step.text.empty()) {
        EXPECT_EQ(step.text, options.title);
    }
    return step.file;
}

std::optional<std::filesystem::path> ScriptedDialogs::openFile(const FileDialogOptions& options)
{
    return fileDialog(StepKind::Open, options);
}

std::optional<std::filesystem::path> ScriptedDialogs::saveFile(const FileDialogOptions& options)
{
    return fileDialog(StepKind::Save, options);
}

void RecordingDesktop::startHelp(const HelpCommand& command, const std::filesystem::path& workFolder)
{
    std::string line = command.program;
    for (const std::string& argument : command.arguments) {
        line += " " + argument;
    }
    // The target is the last argument, or the program when there are no arguments. It is the path
    // named in the FileError.
    record(command.arguments.empty() ? command.program : command.arguments.back(),
           "help: " + line + " in " + workFolder.string());
}

void RecordingDesktop::openFolder(const std::filesystem::path& folder)
{
    record(folder, "folder: " + folder.string());
}

void RecordingDesktop::openInPaint(const std::filesystem::path& picture)
{
    record(picture, "paint: " + picture.string());
}

void RecordingDesktop::record(const std::filesystem::path& target, const std::string& entry)
{
    if (noPrograms) {
        // The throw happens before recording, so a refused request leaves started unchanged.
        throw FileError(target, "the desktop has no program to open it");
    }
    started.push_back(entry);
}

} // namespace wolf::test
