#pragma once

#include "common/programfolders.h"
#include "common/ui/windowparts.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

namespace wolf {

class Dialogs;
class ToolLog;

// The frame of every editor's main window: closing asks `FormCloseQuery`,
// then `FormClose` runs and the window's own tool windows close with it;
// `guarded` runs a handler's body so that a file problem ends the command
// with an error box and anything else is shown and logged as an internal
// error.
class EditorWindow : public QWidget {
    Q_OBJECT
public:
    // The file named on the command line: proposed and opened as the
    // window's "Open file" command opens it.
    virtual void openAtStart(const std::filesystem::path& file) = 0;

protected:
    EditorWindow(Dialogs& dialogs, QWidget* parent);

    // Whether the window may close: when nothing is unsaved, or the user
    // agrees to close without saving.
    virtual bool FormCloseQuery();
    virtual bool hasUnsavedWork() const = 0;
    virtual void FormClose() = 0;

    void guarded(const std::function<void()>& body);
    // The log a handler's internal error is written to.
    virtual ToolLog& handlerLog() = 0;

    void closeEvent(QCloseEvent* event) final;

private:
    Dialogs& dialogs_;
};

// Builds an editor's main window on its folders and services.
using EditorWindowMaker =
    std::function<std::unique_ptr<EditorWindow>(const ProgramFolders& folders, const WindowServices& services)>;

// The `main` of every editor, once its QApplication (and what its window
// needs beyond the services) is made: reads the command line (see
// `ProgramOptions`), makes the folders, the dialogs, the desktop and the
// clock, builds the window, opens the file the command line names and runs.
int editorMain(const EditorWindowMaker& makeWindow);

} // namespace wolf
