/*
 * Parses one folder and an optional --spear, creates the folder, then runs the four sample writers
 * in turn.
 */
#include "command.h"
#include "samplegame.h"

#include <iostream>

namespace wolf::cli {

int runSampleGame(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    SampleGameOptions options;
    for (const std::string& argument : arguments) {
        if (argument == "--spear") {
            options.spear = true;
        } else if (options.dir.empty() && !argument.starts_with("-")) {
            options.dir = argument;
        } else {
            err << "usage: wolfdata sample-game DIR [--spear]\n";
            return usageError;
        }
    }
    if (options.dir.empty()) {
        err << "usage: wolfdata sample-game DIR [--spear]\n";
        return usageError;
    }
    std::filesystem::create_directories(options.dir);
    writeSampleAudio(options);
    writeSampleGraphics(options);
    writeSampleVswap(options);
    writeSampleMaps(options);
    out << "Sample game written to " << options.dir.string() << "\n";
    return 0;
}

} // namespace wolf::cli
