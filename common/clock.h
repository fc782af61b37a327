#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace wolf {

// The wall clock and the millisecond tick counter, injectable so tests run
// deterministically.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
    virtual std::uint64_t milliseconds() const = 0;
};

class SystemClock final : public Clock {
public:
    std::chrono::system_clock::time_point now() const override;
    std::uint64_t milliseconds() const override;
};

// "YYYY-MM-DD HH:MM:SS" in local time: the date and time texts of log run
// headers and backup descriptions.
std::string formatDateTime(std::chrono::system_clock::time_point time);

} // namespace wolf
