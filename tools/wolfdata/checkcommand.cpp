/*
 * Runs the check subcommand: it parses the folder and the --engine and --json options, checks the
 * folder and writes the report to `out`. Exit status is 2 for bad usage, a missing folder or a
 * folder without a game. It is 1 when there are errors and 0 otherwise, even with warnings.
 */
#include "command.h"

#include "tools/wolfdata/check/gamecheck.h"
#include "tools/wolfdata/check/reportformat.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace wolf::cli {

namespace {

constexpr const char* usage = "usage: wolfdata check GAME-FOLDER [--engine dos|sdl|all] [--json]\n";

// Exit status when the folder holds no game.
constexpr int noGame = 2;

struct CheckArguments {
    std::string folder;
    // Both engines unless --engine names one.
    unsigned engines = check::bothEngines;
    bool json = false;
};

std::optional<unsigned> enginesNamed(const std::string& name)
{
    if (name == "dos") {
        return check::dosEngine;
    }
    if (name == "sdl") {
        return check::sdlEngine;
    }
    if (name == "all") {
        return check::bothEngines;
    }
    return std::nullopt;
}

// Options may come before or after the folder. A second folder, an unknown option, an unknown
// engine name, --engine as the last argument or no folder at all each fail.
std::optional<CheckArguments> parse(const Arguments& arguments)
{
    CheckArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--json") {
            parsed.json = true;
        } else if (arguments[i] == "--engine" && i + 1 < arguments.size()) {
            const auto engines = enginesNamed(arguments[++i]);
            if (!engines) {
                return std::nullopt;
            }
            parsed.engines = *engines;
        } else if (parsed.folder.empty() && !arguments[i].starts_with("--")) {
            parsed.folder = arguments[i];
        } else {
            return std::nullopt;
        }
    }
    if (parsed.folder.empty()) {
        return std::nullopt;
    }
    return parsed;
}

} // namespace

int runCheck(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    const auto parsed = parse(arguments);
    if (!parsed) {
        err << usage;
        return usageError;
    }
    if (!std::filesystem::is_directory(parsed->folder)) {
        err << "wolfdata: " << parsed->folder << " is not a folder\n";
        return noGame;
    }
    const check::CheckReport report = check::checkFolder(parsed->folder, parsed->engines);
    // The report is written even when no game is found, so its summary says why.
    out << (parsed->json ? check::reportJson(report) : check::reportText(report));
    if (!report.hasGame()) {
        return noGame;
    }
    return report.errorCount() > 0 ? 1 : 0;
}

} // namespace wolf::cli
