/*
 * Runs external programs with posix_spawnp. spawn puts standard input on /dev/null, output and
 * error on one descriptor and an optional extra descriptor on 3. It starts the child in its own
 * process group with the merged environment. ChildProcess writes output to a file and forgets the
 * pid once waitpid reaps it; end sends SIGTERM and then SIGKILL after about three seconds.
 * runCommand collects output through a pipe.
 */
#include "childprocess.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace wolf::game {

namespace {

// This process's environment with `added` put in place of same-named entries.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& added)
{
    std::vector<std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // The name keeps its '=', so FOO= does not match FOOBAR=. An entry without '=' gives
        // npos+1, which is 0: an empty name that every added entry starts with, so the entry is
        // dropped.
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const std::string& wanted : added) {
            replaced = replaced || wanted.starts_with(name);
        }
        if (!replaced) {
            merged.push_back(text);
        }
    }
    // Added entries go last and each has replaced its same-named inherited one: an added PATH=/x
    // drops the inherited PATH.
    merged.insert(merged.end(), added.begin(), added.end());
    return merged;
}

std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (std::string& text : texts) {
        // Pointers into the strings' buffers: the vector must outlive the spawn call and stay
        // unresized until then.
        result.push_back(text.data());
    }
    result.push_back(nullptr);
    return result;
}

// Starts the program with standard output and error on `outputFd` and,
// when given, `passedFd` as descriptor 3.
pid_t spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment, int outputFd,
            int passedFd, const std::filesystem::path& workingFolder = {})
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
    if (passedFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, passedFd, 3);
    }
    if (!workingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    }
    // Its own process group, so a terminal's signals reach only this process.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    std::vector<std::string> arguments = command;
    std::vector<std::string> variables = mergedEnvironment(environment);
    pid_t pid = -1;
    // Both pointer arrays are temporaries that live to the end of this full expression, which
    // covers the call.
    const int error = posix_spawnp(&pid, command.front().c_str(), &actions, &attributes, pointers(arguments).data(),
                                   pointers(variables).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start " + command.front() + ": " + std::strerror(error));
    }
    return pid;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Options& options)
{
    const int output = ::open(options.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0) {
        throw std::runtime_error("cannot write " + options.output.string() + ": " + std::strerror(errno));
    }
    try {
        pid_ = spawn(command, options.environment, output, options.passedDescriptor, options.workingFolder);
    } catch (...) {
        ::close(output);
        throw;
    }
    ::close(output);
}

ChildProcess::~ChildProcess()
{
    end();
}

bool ChildProcess::running()
{
    if (pid_ < 0) {
        return false;
    }
    int status = 0;
    // Reaps without blocking; once reaped, the pid is forgotten, so a later call never waits on a
    // reused pid.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
    }
    return pid_ >= 0;
}

void ChildProcess::end()
{
    if (!running()) {
        return;
    }
    ::kill(pid_, SIGTERM);
    // Up to 30 polls 100 ms apart, about three seconds, for the child to leave after SIGTERM.
    for (int wait = 0; wait < 30 && running(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (running()) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // The blocking wait after SIGKILL reaps the child, so no zombie is left.
        pid_ = -1;
    }
}

CommandResult runCommand(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    int pipeFds[2];
    // Both ends are close-on-exec, so the child holds the write end only as 1 and 2, and read
    // returns 0 once it exits.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    pid_t pid = -1;
    try {
        pid = spawn(command, environment, pipeFds[1], -1);
    } catch (...) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        throw;
    }
    ::close(pipeFds[1]);
    CommandResult result;
    char buffer[65536];
    // Reads until end of file; an interrupted read is retried, and any other error stops
    // collecting.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal reports -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        // An empty entry, as from '::' or an empty PATH, gives a relative candidate checked
        // against the current folder.
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace wolf::game
