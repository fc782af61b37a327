/*
 * Keeps engine choices and last-tested maps in two maps keyed by a normalised folder path, stored
 * as tab-separated lines. load rebuilds both maps from a file, skipping lines it cannot read. set
 * and setLastMap refuse values that would break a line. save writes engine lines first, then level
 * lines, each sorted by key, with CRLF ends that load strips again.
 */
#include "enginesettings.h"

#include "common/files.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace wolf::game {

namespace {

// Tab-separated lines. An engine: folder, "dosbox" or "port", program, the
// DOS game program or the port's argument template, sound ("1" or "0"). The
// level last tested: folder, "level", the map number.
constexpr std::size_t fieldCount = 5;
constexpr std::size_t levelFieldCount = 3;

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> result;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) {
        result.push_back(field);
    }
    // getline yields no field after a final tab, so one empty field is added: "f\tlevel\t" gives
    // three fields, not two. An empty line gives none and is skipped.
    if (!line.empty() && line.back() == '\t') {
        result.emplace_back();
    }
    return result;
}

// One key per folder, however it was written ("/games/wolf/" too).
std::string key(const std::filesystem::path& gameFolder)
{
    std::string normal = gameFolder.lexically_normal().string();
    // lexically_normal keeps a trailing separator, so "/games/wolf/" stays so until this loop
    // strips it to "/games/wolf"; the size check leaves the root "/" alone.
    while (normal.size() > 1 && normal.back() == '/') {
        normal.pop_back();
    }
    return normal;
}

void requirePlain(const std::string& value)
{
    if (value.find_first_of("\t\r\n") != std::string::npos) {
        throw std::invalid_argument("\"" + value + "\" holds a tab or a line end, which cannot be kept");
    }
}

} // namespace

EngineSettings EngineSettings::load(const std::filesystem::path& path)
{
    EngineSettings settings;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return settings;
    }
    const Bytes bytes = readFile(path);
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    for (std::string line; std::getline(in, line);) {
        // Without this, the carriage return from save would end the last field and turn a sound
        // flag "1" into off.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::vector<std::string> parts = fields(line);
        if (parts.size() == levelFieldCount && parts[1] == "level") {
            // atoi gives 0 for a number that does not read. Folder keys are taken from the file as
            // written, and a folder seen twice keeps its last line.
            settings.lastMaps_[parts[0]] = std::atoi(parts[2].c_str());
            continue;
        }
        if (parts.size() != fieldCount || (parts[1] != "dosbox" && parts[1] != "port")) {
            continue;
        }
        Engine engine;
        engine.kind = parts[1] == "dosbox" ? Engine::Kind::Dosbox : Engine::Kind::Port;
        engine.program = parts[2];
        (engine.kind == Engine::Kind::Dosbox ? engine.gameProgram : engine.argumentTemplate) = parts[3];
        engine.sound = parts[4] == "1";
        settings.engines_[parts[0]] = engine;
    }
    return settings;
}

std::optional<Engine> EngineSettings::engineFor(const std::filesystem::path& gameFolder) const
{
    const auto found = engines_.find(key(gameFolder));
    return found == engines_.end() ? std::nullopt : std::optional<Engine>(found->second);
}

void EngineSettings::set(const std::filesystem::path& gameFolder, const Engine& engine)
{
    // Everything save writes as text is checked before storing, so a throw leaves the settings
    // unchanged.
    for (const std::string& value : {key(gameFolder), engine.program, engine.gameProgram, engine.argumentTemplate}) {
        requirePlain(value);
    }
    engines_[key(gameFolder)] = engine;
}

int EngineSettings::lastMap(const std::filesystem::path& gameFolder) const
{
    const auto found = lastMaps_.find(key(gameFolder));
    // A negative stored map reads as 0.
    return found == lastMaps_.end() ? 0 : std::max(0, found->second);
}

void EngineSettings::setLastMap(const std::filesystem::path& gameFolder, int map)
{
    requirePlain(key(gameFolder));
    lastMaps_[key(gameFolder)] = map;
}

void EngineSettings::save(const std::filesystem::path& path) const
{
    std::string text;
    for (const auto& [folder, engine] : engines_) {
        const bool dosbox = engine.kind == Engine::Kind::Dosbox;
        text += folder + "\t" + (dosbox ? "dosbox" : "port") + "\t" + engine.program + "\t"
                + (dosbox ? engine.gameProgram : engine.argumentTemplate) + "\t" + (engine.sound ? "1" : "0") + "\r\n";
    }
    for (const auto& [folder, map] : lastMaps_) {
        text += folder + "\tlevel\t" + std::to_string(map) + "\r\n";
    }
    writeFileAtomic(path, Bytes(text.begin(), text.end()));
}

Engine proposedEngine(const std::filesystem::path& gameFolder)
{
    // Fields in declaration order: kind, program, an empty argument template, the game program
    // found in the folder (empty when none), sound off.
    return Engine{Engine::Kind::Dosbox, "dosbox", {}, findGameProgram(gameFolder), false};
}

} // namespace wolf::game
