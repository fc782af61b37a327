#pragma once

#include "common/gamefilecontents.h"
#include "common/gamerun/engine.h"
#include "common/gamerun/gamerun.h"
#include "common/gamerun/scratchgame.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wolf {

class Dialogs;
class ToolLog;

// Asks which program plays a game folder ("Game program"); nothing when the
// user cancels.
class GameProgramChooser {
public:
    virtual ~GameProgramChooser() = default;
    virtual std::optional<game::Engine> choose(const std::filesystem::path& gameFolder,
                                               const game::Engine& proposed) = 0;
};

// "Test in game": plays the editor's current files in a scratch copy of the
// game folder, on the engine chosen for that folder (remembered in the work
// folder). The user's game folder is never written. The run and its copy end
// with the object, or when a new test replaces them; copies left by editors
// that ended go when the next tester starts.
class GameTester : public QObject {
    Q_OBJECT

public:
    GameTester(std::filesystem::path workFolder, Dialogs& dialogs, GameProgramChooser& chooser, ToolLog& log,
               QObject* parent = nullptr);
    ~GameTester() override;

    // Starts map `map` (from 0) of `gameFolder` with `files` in place of the
    // folder's own; without a map, the one the map editor last tested there
    // (or the first). Asks for the engine when none is chosen yet, and
    // whether to restart when a test still runs. Problems are shown and logged.
    void test(const std::filesystem::path& gameFolder, const std::vector<GameFileContents>& files,
              std::optional<int> map);
    // "Game program": the engine for `gameFolder`; false when cancelled.
    bool chooseEngine(const std::filesystem::path& gameFolder);

    bool running() const;
    // The folder the running test plays (empty when none runs).
    std::filesystem::path scratchFolder() const;

private:
    std::optional<game::Engine> engineFor(const std::filesystem::path& gameFolder);
    void start(const game::Engine& engine, const std::filesystem::path& gameFolder,
               const std::vector<GameFileContents>& files, int map);
    void watch();
    void stop();

    std::filesystem::path settingsFile_;
    Dialogs& dialogs_;
    GameProgramChooser& chooser_;
    ToolLog& log_;
    std::unique_ptr<game::ScratchGame> scratch_;
    std::unique_ptr<game::GameRun> run_;
    std::string program_;
    QTimer watcher_;
};

} // namespace wolf
