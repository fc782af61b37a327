#pragma once

#include "common/workfiles.h"
#include "engine.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wolf::game {

// The engine chosen for each game folder, and the level the map editor last
// tested there, kept in the work folder for every editor and instance. A file of its own beside the editors' shared
// settings, read and written at the moment of use, so that an editor writing back the settings it read at start-up
// never drops a choice made meanwhile.
class EngineSettings {
public:
    static constexpr std::string_view fileName = workfile::gamePrograms;

    // A missing file holds no choices; lines that do not read are skipped.
    static EngineSettings load(const std::filesystem::path& path);

    std::optional<Engine> engineFor(const std::filesystem::path& gameFolder) const;
    // Throws std::invalid_argument for a value that holds a tab or a line end.
    void set(const std::filesystem::path& gameFolder, const Engine& engine);

    // The map (from 0) the map editor last tested in `gameFolder`; 0 when none.
    int lastMap(const std::filesystem::path& gameFolder) const;
    void setLastMap(const std::filesystem::path& gameFolder, int map);

    // Written in one go (FileError when it cannot be).
    void save(const std::filesystem::path& path) const;

private:
    std::map<std::string, Engine> engines_;
    std::map<std::string, int> lastMaps_;
};

// What a folder is played with before anything is chosen: its DOS game
// program run by DOSBox from PATH, sound off.
Engine proposedEngine(const std::filesystem::path& gameFolder);

} // namespace wolf::game
