/*
 * Starts an Xvfb server with -displayfd and a pipe's write end passed in the child options, then
 * reads back the display number it picks to form ":N". The ChildProcess object owns the server for
 * the display's life, and Xvfb's output goes to the given log.
 */
#include "xvfbdisplay.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace wolf::game {

namespace {

// The number Xvfb writes to the descriptor, up to its newline; empty when
// it ends or says nothing for `milliseconds`.
std::string readDisplayNumber(int fd, int milliseconds)
{
    std::string number;
    pollfd waiting{fd, POLLIN, 0};
    // Reads one byte per poll, so nothing past the newline is consumed; the wait restarts for each
    // byte, and it stops on timeout, poll error, end of file, read error or newline.
    while (::poll(&waiting, 1, milliseconds) > 0) {
        char c = 0;
        if (::read(fd, &c, 1) != 1 || c == '\n') {
            break;
        }
        number.push_back(c);
    }
    return number;
}

} // namespace

XvfbDisplay::XvfbDisplay(int width, int height, const std::filesystem::path& log)
{
    int pipeFds[2];
    // O_CLOEXEC keeps both ends out of any other child started later.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    // Always a 24-bit depth, e.g. 640 by 480 gives "640x480x24".
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    try {
        server_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
            ChildProcess::Options{{}, log, pipeFds[1], {}});
    } catch (...) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        throw;
    }
    ::close(pipeFds[1]);
    // Up to 20000 ms of silence per byte.
    const std::string number = readDisplayNumber(pipeFds[0], 20000);
    ::close(pipeFds[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb named no display (its output: " + log.string() + ")");
    }
    name_ = ":" + number;
}

} // namespace wolf::game
