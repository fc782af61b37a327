#pragma once

#include "common/prompts.h"

#include <filesystem>
#include <optional>
#include <string>

namespace wolf {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// An open or save dialog. `filter` is "description|pattern|description|pattern…".
struct FileDialogOptions {
    std::string title;
    std::string filter;
    std::filesystem::path initialFolder;
    std::filesystem::path fileName;
    std::string defaultExtension;
    bool confirmOverwrite = false;

    // Proposes `file`: the dialog opens in its folder with its name filled in.
    void propose(const std::filesystem::path& file)
    {
        initialFolder = file.parent_path();
        fileName = file.filename();
    }
};

// Every modal question, message and file dialog of the windows goes through
// this, so tests can script them and check each text. The cores' prompts are
// message boxes of the same kinds.
class Dialogs : public Prompts {
public:
    virtual Answer message(MessageKind kind, const std::string& text, Buttons buttons) = 0;
    virtual std::optional<std::filesystem::path> openFile(const FileDialogOptions& options) = 0;
    virtual std::optional<std::filesystem::path> saveFile(const FileDialogOptions& options) = 0;

    bool ask(MessageKind kind, const std::string& text) final
    {
        return message(kind, text, Buttons::YesNo) == Answer::Yes;
    }
    void tell(MessageKind kind, const std::string& text) final { message(kind, text, Buttons::Ok); }

    bool confirm(const std::string& text)
    {
        return message(MessageKind::Confirmation, text, Buttons::YesNo) == Answer::Yes;
    }
    bool warnYesNo(const std::string& text)
    {
        return message(MessageKind::Warning, text, Buttons::YesNo) == Answer::Yes;
    }
    void inform(const std::string& text) { message(MessageKind::Information, text, Buttons::Ok); }
    void warn(const std::string& text) { message(MessageKind::Warning, text, Buttons::Ok); }
    void error(const std::string& text) { message(MessageKind::Error, text, Buttons::Ok); }
};

} // namespace wolf
