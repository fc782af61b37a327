#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace wolf::cli {

using Arguments = std::vector<std::string>;

// A subcommand: `wolfdata NAME ARGUMENTS…`. `run` returns the exit status and
// writes errors to `err`.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(const Arguments& arguments, std::ostream& out, std::ostream& err);
};

// Exit status of a command used wrongly; the usage text goes to stderr.
constexpr int usageError = 2;

int runAudio(const Arguments& arguments, std::ostream& out, std::ostream& err);
int runCheck(const Arguments& arguments, std::ostream& out, std::ostream& err);
int runMaps(const Arguments& arguments, std::ostream& out, std::ostream& err);
int runPlay(const Arguments& arguments, std::ostream& out, std::ostream& err);
int runSampleGame(const Arguments& arguments, std::ostream& out, std::ostream& err);
int runVga(const Arguments& arguments, std::ostream& out, std::ostream& err);
int runVswap(const Arguments& arguments, std::ostream& out, std::ostream& err);

} // namespace wolf::cli
