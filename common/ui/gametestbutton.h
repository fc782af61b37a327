#pragma once

#include "gameprogramdialog.h"
#include "gametester.h"

#include <QToolButton>

#include <functional>
#include <optional>

class QMenu;

namespace wolf {

// What a window hands over for a test: the game folder, its files as the
// editor has them now and the map to start on (from 0; the map editor's
// last tested one when not given).
struct GameTestRequest {
    std::filesystem::path gameFolder;
    std::vector<GameFileContents> files;
    std::optional<int> map;
};

// The test of an editor whose game file `gameFile` is open, with `files` as
// edited; nothing while no file is open.
std::optional<GameTestRequest> openGameTest(bool open, const std::filesystem::path& gameFile,
                                            std::vector<GameFileContents> files);

// "Test in game" (F9 in the whole window): plays the window's current files
// in a scratch copy of the game folder. Its menu holds "Game program…" and
// whatever the window adds (the map editor's "Test from here").
class GameTestButton : public QToolButton {
    Q_OBJECT

public:
    // `request` gives the window's current files; nothing while no game file
    // is open. The log is the editor's own; handlers run guarded by it.
    GameTestButton(const std::filesystem::path& workFolder, Dialogs& dialogs, ToolLog& log,
                   std::function<std::optional<GameTestRequest>()> request, QWidget* window);

    // A menu entry above "Game program…" that tests with a request of its own.
    void addTest(const QString& caption, const char* name, std::function<std::optional<GameTestRequest>()> request);

    GameTester& tester() { return tester_; }

private:
    void test(const std::function<std::optional<GameTestRequest>()>& request);
    void chooseProgram();

    Dialogs& dialogs_;
    ToolLog& log_;
    QtGameProgramChooser chooser_;
    GameTester tester_;
    std::function<std::optional<GameTestRequest>()> request_;
    QMenu* menu_;
    QAction* programAction_;
};

} // namespace wolf
