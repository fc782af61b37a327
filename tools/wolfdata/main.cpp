/*
 * Dispatches `wolfdata COMMAND ARGUMENTS…` to the matching entry of `commands` and maps the
 * outcome to an exit status. Any exception escaping the command is printed as one line:
 * ArgumentError gives usageError, and any other std::exception gives 1. With no command, the usage
 * text goes to stderr with usageError; --help or -h sends it to stdout with 0. An unknown command
 * prints its name and the usage text to stderr.
 */
#include "command.h"
#include "numberargument.h"

#include "common/error.h"

#include <array>
#include <iostream>
#include <string_view>

namespace {

using wolf::cli::Command;

// Every subcommand of the tool, in the order the usage text lists them.
const std::array commands{
    Command{"audio", "info|export|render|replace …   list, export, play into a WAV or replace chunks of an AUDIOT file",
            wolf::cli::runAudio},
    Command{"check", "GAME-FOLDER [--engine dos|sdl|all] [--json]   say what each engine will do with a game folder",
            wolf::cli::runCheck},
    Command{"maps", "info|save|export-level|import-level|render …   read and write map files (maps --help)",
            wolf::cli::runMaps},
    Command{"play",
            "GAME-FOLDER [--level N] [--engine dosbox|PROGRAM] [--screenshot OUT.png …]   play a level of a copy of "
            "a game folder in DOSBox or a source port (play --help)",
            wolf::cli::runPlay},
    Command{"sample-game", "DIR [--spear]   write a small synthetic game into DIR", wolf::cli::runSampleGame},
    Command{"vga",
            "info VGAGRAPH-FILE | export VGAGRAPH-FILE DIR [--palette FILE] | replace VGAGRAPH-FILE N FILE --out DIR "
            "[--palette FILE] [--yes]   list, export or replace graphics chunks",
            wolf::cli::runVga},
    Command{"vswap", "info|export|replace …   list, export or replace page-file items", wolf::cli::runVswap},
};

void printUsage(std::ostream& out)
{
    out << "usage: wolfdata COMMAND ARGUMENTS…\n\ncommands:\n";
    for (const Command& command : commands) {
        out << "  wolfdata " << command.name << " " << command.usage << "\n";
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h") {
        printUsage(argc < 2 ? std::cerr : std::cout);
        return argc < 2 ? wolf::cli::usageError : 0;
    }
    for (const Command& command : commands) {
        // Comparing through string_view matches command names by text, not by pointer.
        if (command.name == std::string_view(argv[1])) {
            try {
                // argv + 2 skips the program name and the command name.
                return command.run(wolf::cli::Arguments(argv + 2, argv + argc), std::cout, std::cerr);
            } catch (const wolf::cli::ArgumentError& error) {
                std::cerr << "wolfdata: " << error.what() << "\n";
                return wolf::cli::usageError;
            } catch (const std::exception& error) {
                std::cerr << "wolfdata: " << error.what() << "\n";
                return 1;
            }
        }
    }
    std::cerr << "wolfdata: unknown command \"" << argv[1] << "\"\n\n";
    printUsage(std::cerr);
    return wolf::cli::usageError;
}
