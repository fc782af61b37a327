#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace wolf::game {

// A program this process started and ends: the X server and the engine of
// a game run. The destructor ends it (SIGTERM, then SIGKILL) and reaps it;
// nothing else is ever signalled.
class ChildProcess {
public:
    struct Options {
        // "NAME=value" entries added to (or replacing) this process's environment.
        std::vector<std::string> environment;
        // Where its standard output and error go.
        std::filesystem::path output = "/dev/null";
        // A descriptor of this process the child gets as descriptor 3.
        int passedDescriptor = -1;
        // The folder it starts in; this process's when empty.
        std::filesystem::path workingFolder;
    };

    // Starts `command` (the program is searched on PATH). Throws
    // std::runtime_error naming the program when it cannot be started.
    ChildProcess(const std::vector<std::string>& command, const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return pid_; }
    // False once it has exited (it is reaped then).
    bool running();
    void end();

private:
    pid_t pid_ = -1;
};

struct CommandResult {
    int status = -1;    // the exit status, or -1 when it did not exit normally
    std::string output; // standard output and error
};

// Runs `command` to its end and gives its exit status and output.
CommandResult runCommand(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});

// Whether `program` is found on PATH.
bool onPath(const std::string& program);

} // namespace wolf::game
