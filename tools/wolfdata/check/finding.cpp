/*
 * Each call appends one finding, so all() keeps the order in which the checks reported; nothing is
 * merged or deduplicated.
 */
#include "finding.h"

namespace wolf::check {

void Findings::error(const std::string& file, const std::string& item, const std::string& message, unsigned engines)
{
    all_.push_back({Severity::Error, file, item, message, engines});
}

void Findings::warning(const std::string& file, const std::string& item, const std::string& message, unsigned engines)
{
    all_.push_back({Severity::Warning, file, item, message, engines});
}

} // namespace wolf::check
