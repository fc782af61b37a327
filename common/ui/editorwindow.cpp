/*
 * Implements the frame shared by the main windows and the editors' common main. Closing asks
 * first, then lets the editor clean up and closes its top-level child windows. `editorMain` builds
 * the folders, dialogs, desktop and clock around the window and runs it.
 */
#include "editorwindow.h"

#include "desktop.h"
#include "dialogs.h"
#include "handlerguard.h"
#include "programmain.h"
#include "qtdialogs.h"

#include "common/clock.h"

#include <QApplication>
#include <QCloseEvent>

namespace wolf {

EditorWindow::EditorWindow(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , dialogs_(dialogs)
{
}

bool EditorWindow::FormCloseQuery()
{
    return !hasUnsavedWork() || dialogs_.confirm("Close without saving?");
}

void EditorWindow::guarded(const std::function<void()>& body)
{
    runHandler(dialogs_, handlerLog(), body);
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    // Only direct children that are windows of their own, such as tool windows, are closed here;
    // embedded widgets go with the main window.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            child->close();
        }
    }
    event->accept();
}

int editorMain(const EditorWindowMaker& makeWindow)
{
    const ProgramOptions options = parseProgramOptions(QApplication::arguments());
    const std::optional<ProgramFolders> folders = editorFolders(options);
    // When no folders can be made, the program ends with exit code 1 before any window is built.
    if (!folders) {
        return 1;
    }
    QtDialogs dialogs;
    QtDesktop desktop;
    const SystemClock clock;
    // The window is declared after the dialogs, desktop and clock it is given, so it is destroyed
    // before them.
    const std::unique_ptr<EditorWindow> window = makeWindow(*folders, {dialogs, desktop, clock});
    dialogs.setParent(window.get());
    if (options.openFile) {
        window->openAtStart(*options.openFile);
    }
    return runMainWindow(*window, options);
}

} // namespace wolf
