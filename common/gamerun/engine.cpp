/*
 * Turns an engine choice and a starting place into what starts a run. For DOSBox it builds a
 * configuration whose autoexec mounts the game folder and starts the DOS game at a map. For a port
 * it builds an argument list from the port's template: the template is split at blanks, and
 * substituted and placeholderValue replace each braced name in each piece. findGameProgram picks
 * the DOS program a folder holds.
 */
#include "engine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace wolf::game {

namespace {

// Goes through unsigned char so that bytes above 127 reach std::toupper as valid values; used to
// compare file names without regard to case.
std::string upper(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Text DOSBox reads inside its own configuration must not end a line or a
// quoted name early.
void requireSafeForDosbox(const std::string& text, const std::string& what)
{
    if (text.find_first_of("\"\r\n") != std::string::npos) {
        throw std::invalid_argument(what + " \"" + text
                                    + "\" holds a quote or a line end, which DOSBox cannot be given");
    }
}

std::string placeholderValue(const std::string& name, const RunPlace& place)
{
    if (name == "folder") {
        return place.folder.string();
    }
    if (name == "level") {
        return std::to_string(place.map);
    }
    if (name == "episode") {
        // Maps count in tens per episode from 0, so map 13 gives 13 / 10 + 1 = episode 2.
        return std::to_string(place.map / 10 + 1);
    }
    // Any other name, including the empty one from "{}", is an error rather than left as written.
    throw std::invalid_argument("unknown placeholder {" + name + "} (use {folder}, {level} or {episode})");
}

std::string substituted(const std::string& piece, const RunPlace& place)
{
    std::string result;
    for (std::size_t at = 0; at < piece.size();) {
        const std::size_t open = piece.find('{', at);
        // When no brace remains, open is npos and open - at is a huge count that substr clamps to
        // the end, so the rest of the piece is copied before the loop stops.
        result += piece.substr(at, open - at);
        if (open == std::string::npos) {
            break;
        }
        const std::size_t close = piece.find('}', open);
        if (close == std::string::npos) {
            throw std::invalid_argument("the argument \"" + piece + "\" opens a { it does not close");
        }
        // The name runs to the first closing brace, so braces do not nest. Example:
        // "{folder}/maps" with folder /g copies nothing before the brace, adds /g, resumes past
        // the brace and copies /maps, giving /g/maps.
        result += placeholderValue(piece.substr(open + 1, close - open - 1), place);
        at = close + 1;
    }
    return result;
}

} // namespace

std::string dosboxConfig(const Engine& engine, const RunPlace& place)
{
    requireSafeForDosbox(place.folder.string(), "The game folder");
    requireSafeForDosbox(engine.gameProgram, "The game program");
    // The program and its arguments form one autoexec line split at blanks, so the name must be a
    // single nonempty word.
    if (engine.gameProgram.empty() || engine.gameProgram.find_first_of(" \t") != std::string::npos) {
        throw std::invalid_argument("The game program \"" + engine.gameProgram + "\" is not a DOS program name");
    }
    std::string command = engine.gameProgram;
    for (const std::string& argument : levelArguments(place.map)) {
        command += " " + argument;
    }
    // One flag switches the mixer, the Sound Blaster and the PC speaker together; the other
    // devices stay off either way.
    const bool sound = engine.sound;
    // The folder sits inside quotes on the mount line, which is why quotes and line ends are
    // refused above; exit ends DOSBox once the game returns.
    return std::string("[sdl]\nfullscreen=false\noutput=surface\nautolock=false\n"
                       "[render]\naspect=false\nscaler=normal2x\n"
                       "[cpu]\ncycles=max\n"
                       "[mixer]\nnosound=")
           + (sound ? "false" : "true") + "\n[sblaster]\nsbtype=" + (sound ? "sb16" : "none")
           + "\n[gus]\ngus=false\n[speaker]\npcspeaker=" + (sound ? "true" : "false")
           + "\ntandy=off\ndisney=false\n[midi]\nmpu401=none\n"
             "[autoexec]\nmount c \""
           + place.folder.string() + "\"\nc:\n" + command + "\nexit\n";
}

std::vector<std::string> levelArguments(int map)
{
    return {"-tedlevel", std::to_string(map), "-nowait"};
}

std::vector<std::string> portArguments(const std::string& argumentTemplate, const RunPlace& place)
{
    std::vector<std::string> arguments;
    for (std::size_t at = 0; at < argumentTemplate.size();) {
        const std::size_t start = argumentTemplate.find_first_not_of(" \t", at);
        if (start == std::string::npos) {
            break;
        }
        // For the last piece find_first_of gives npos, and min turns that into the template's end.
        const std::size_t end = std::min(argumentTemplate.find_first_of(" \t", start), argumentTemplate.size());
        arguments.push_back(substituted(argumentTemplate.substr(start, end - start), place));
        at = end;
    }
    return arguments;
}

std::string findGameProgram(const std::filesystem::path& folder)
{
    constexpr std::array known{"WOLF3D.EXE", "SPEAR.EXE", "SOD.EXE"};
    std::error_code error;
    std::vector<std::string> names;
    // The error_code overloads keep an unreadable folder from throwing; it yields no names and an
    // empty result.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Names are tried in the listed order, so a folder with both WOLF3D.EXE and SPEAR.EXE gives
    // WOLF3D.EXE, spelled as the folder spells it.
    for (const char* wanted : known) {
        const auto found =
            std::ranges::find_if(names, [wanted](const std::string& name) { return upper(name) == wanted; });
        if (found != names.end()) {
            return *found;
        }
    }
    return {};
}

} // namespace wolf::game
