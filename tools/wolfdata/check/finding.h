#pragma once

#include <string>
#include <vector>

namespace wolf::check {

// The engines a finding concerns, as bits: the original DOS engine and the
// common SDL port.
enum Engines : unsigned { dosEngine = 1, sdlEngine = 2, bothEngines = 3 };

enum class Severity { Error, Warning };

// One thing a game will do wrong with a file: which file, which item of it
// (level, plane, chunk, page, sound; empty for the whole file), what is
// wrong and which engines it affects.
struct Finding {
    Severity severity = Severity::Error;
    std::string file;
    std::string item;
    std::string message;
    unsigned engines = bothEngines;
};

// The findings of one check run, in the order the checks made them.
class Findings {
public:
    void error(const std::string& file, const std::string& item, const std::string& message,
               unsigned engines = bothEngines);
    void warning(const std::string& file, const std::string& item, const std::string& message,
                 unsigned engines = bothEngines);

    const std::vector<Finding>& all() const { return all_; }

private:
    std::vector<Finding> all_;
};

} // namespace wolf::check
