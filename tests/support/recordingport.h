#pragma once

#include "common/files.h"
#include "common/gamerun/enginesettings.h"
#include "support/tempfolder.h"

#include <QApplication>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace wolf::test {

// A stand-in for a source port, for "Test in game": it copies the game files
// `recorded` (names separated by blanks) as it finds them in the folder it
// was started in, writes down its arguments, then plays until it is ended.
class RecordingPort {
public:
    RecordingPort(const TempFolder& folder, const std::string& recorded)
        : record_(folder / "port-record.txt")
    {
        const std::filesystem::path script = folder.writeText(
            "port.sh", "#!/bin/sh\nmkdir -p \"$2.files\" && cp " + recorded
                           + " \"$2.files/\" && echo \"$@\" > \"$2.tmp\" && mv \"$2.tmp\" \"$2\"\nexec sleep 60\n");
        ::chmod(script.c_str(), 0755);
        engine_ = game::Engine{
            game::Engine::Kind::Port, script.string(), "--record " + record_.string() + " {level} {folder}", {}, false};
    }

    const game::Engine& engine() const { return engine_; }
    const std::filesystem::path& record() const { return record_; }

    // Chooses this port for `gameFolder` in the work folder's settings.
    void chooseFor(const std::filesystem::path& workFolder, const std::filesystem::path& gameFolder) const
    {
        const std::filesystem::path file = workFolder / std::string(game::EngineSettings::fileName);
        game::EngineSettings settings = game::EngineSettings::load(file);
        settings.set(gameFolder, engine_);
        settings.save(file);
    }

    // A game file as the port found it.
    Bytes played(const std::string& name) const { return readFile(record_.string() + ".files/" + name); }

    // Lets the window's timers run until the port has written its record
    // (five seconds at most); its arguments, or nothing.
    std::string waitForRecord() const
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!std::filesystem::exists(record_) && std::chrono::steady_clock::now() < end) {
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::filesystem::exists(record_) ? readText(record_) : std::string();
    }

private:
    std::filesystem::path record_;
    game::Engine engine_;
};

} // namespace wolf::test
