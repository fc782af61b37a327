#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wolf::game {

// The program that plays a game folder for a test: a DOS game run by DOSBox,
// or a source port started directly.
struct Engine {
    enum class Kind { Dosbox, Port };
    Kind kind = Kind::Dosbox;
    // DOSBox (a name looked up on PATH, or a path) or the port's program.
    std::string program = "dosbox";
    // A port's arguments, separated by blanks; each may hold the
    // placeholders {folder}, {level} and {episode} (see portArguments).
    std::string argumentTemplate;
    // DOSBox only: the DOS game program in the game folder ("WOLF3D.EXE").
    std::string gameProgram;
    bool sound = false;
};

// Where a run starts: the game folder the engine plays and the map number the
// engine counts from 0 (episode × 10 + floor, what `-tedlevel` takes).
struct RunPlace {
    std::filesystem::path folder;
    int map = 0;
};

// The DOSBox configuration that runs the game at `place` and ends DOSBox
// when it ends: a fixed 640 × 400 window (each game pixel a square of four),
// as fast as the machine allows, sound devices off unless asked for.
// Throws std::invalid_argument for a folder or program DOSBox cannot be
// given safely (quotes, line ends, a program name with blanks).
std::string dosboxConfig(const Engine& engine, const RunPlace& place);

// The arguments that start map `map` of a Wolfenstein 3D engine DOS game at
// once, without the title screens.
std::vector<std::string> levelArguments(int map);

// A port's arguments: the template split at blanks, then in each piece
// {folder} becomes the game folder, {level} the map number (from 0, as
// `--tedlevel` takes it) and {episode} the episode (from 1). No shell sees
// them, so a folder with blanks stays one argument. Throws
// std::invalid_argument naming an unknown placeholder or an unclosed brace.
std::vector<std::string> portArguments(const std::string& argumentTemplate, const RunPlace& place);

// The DOS game program of a game folder (WOLF3D.EXE, SPEAR.EXE, SOD.EXE),
// as the folder spells it; empty when it has none of them.
std::string findGameProgram(const std::filesystem::path& folder);

} // namespace wolf::game
