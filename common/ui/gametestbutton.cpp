/*
 * Wires a split tool button to GameTester. A click or F9 asks the window's request callback for
 * the current game folder and files and, when a file is open, passes them to the tester; entries
 * added with addTest do the same with their own callback. "Game program…" uses the main callback
 * only to find the folder whose engine is chosen. Every handler runs through runHandler, so
 * exceptions end as error boxes and do not leave the event loop; chooser_ is built before tester_,
 * which keeps a reference to it.
 */
#include "gametestbutton.h"

#include "dialogs.h"
#include "handlerguard.h"

#include <QMenu>
#include <QShortcut>

namespace wolf {

std::optional<GameTestRequest> openGameTest(bool open, const std::filesystem::path& gameFile,
                                            std::vector<GameFileContents> files)
{
    // With no file open there is no request, so test() does nothing and chooseProgram() tells the
    // user to open a file.
    if (!open) {
        return std::nullopt;
    }
    // The game folder is the one holding the open file; no map is given, so the tester falls back
    // to the folder's last tested map.
    return GameTestRequest{gameFile.parent_path(), std::move(files), std::nullopt};
}

GameTestButton::GameTestButton(const std::filesystem::path& workFolder, Dialogs& dialogs, ToolLog& log,
                               std::function<std::optional<GameTestRequest>()> request, QWidget* window)
    : QToolButton(window)
    , dialogs_(dialogs)
    , log_(log)
    , chooser_(dialogs, window)
    , tester_(workFolder, dialogs, chooser_, log, this)
    , request_(std::move(request))
    , menu_(new QMenu(this))
    , programAction_(menu_->addAction("Game program…"))
{
    setObjectName("TestInGame");
    setText("Test in game");
    setToolTip("Play the game with the changes made here, saved or not (F9); the game folder stays as it is");
    setAutoRaise(false);
    setFocusPolicy(Qt::StrongFocus);
    // The body of the button emits clicked; its arrow opens the menu.
    setPopupMode(QToolButton::MenuButtonPopup);
    setMenu(menu_);
    programAction_->setObjectName("GameProgram");
    connect(this, &QToolButton::clicked, this, [this] { test(request_); });
    connect(programAction_, &QAction::triggered, this, &GameTestButton::chooseProgram);
    // The shortcut belongs to the window, so F9 works wherever the focus is in it; it goes through
    // click(), so a disabled button ignores it and both ways run the same clicked handler.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F9), window);
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (isEnabled()) {
            click();
        }
    });
}

void GameTestButton::addTest(const QString& caption, const char* name,
                             std::function<std::optional<GameTestRequest>()> request)
{
    auto* action = new QAction(caption, menu_);
    action->setObjectName(name);
    // Inserted before programAction_, so added tests stay above "Game program…", in the order they
    // were added.
    menu_->insertAction(programAction_, action);
    connect(action, &QAction::triggered, this, [this, request = std::move(request)] { test(request); });
}

void GameTestButton::test(const std::function<std::optional<GameTestRequest>()>& request)
{
    // Capturing by reference is fine here because the body runs before runHandler returns.
    runHandler(dialogs_, log_, [&] {
        if (const std::optional<GameTestRequest> chosen = request()) {
            tester_.test(chosen->gameFolder, chosen->files, chosen->map);
        }
    });
}

void GameTestButton::chooseProgram()
{
    runHandler(dialogs_, log_, [this] {
        // A false result from chooseEngine needs no reply: a cancel says nothing and a rejected
        // engine has already been shown.
        if (const std::optional<GameTestRequest> chosen = request_()) {
            (void)tester_.chooseEngine(chosen->gameFolder);
        } else {
            dialogs_.inform("Open a game file first: the game program is chosen for its folder.");
        }
    });
}

} // namespace wolf
