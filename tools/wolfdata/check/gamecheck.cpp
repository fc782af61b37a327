/*
 * Runs the checks over each game set and gathers what concerns the requested engines into one
 * report.
 */
#include "gamecheck.h"

#include "checks.h"

#include <algorithm>

namespace wolf::check {

int CheckReport::errorCount() const
{
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [](const Finding& f) { return f.severity == Severity::Error; }));
}

int CheckReport::warningCount() const
{
    // Only two severities exist, so whatever is not an error is a warning.
    return static_cast<int>(findings.size()) - errorCount();
}

CheckReport checkGameSets(const std::vector<GameSet>& sets, unsigned engines)
{
    CheckReport report;
    for (const GameSet& set : sets) {
        report.setExtensions.push_back(set.extension);
        Findings findings;
        checkFileNames(set, sets, findings);
        checkMaps(set, findings);
        checkPageFile(set, findings);
        checkGraphics(set, findings);
        checkAudio(set, findings);
        for (const Finding& finding : findings.all()) {
            // A finding is kept when its engine bits share one with the request. Asking for
            // dosEngine drops sdlEngine-only findings but keeps bothEngines ones.
            if ((finding.engines & engines) != 0) {
                report.findings.push_back(finding);
            }
        }
    }
    return report;
}

CheckReport checkFolder(const std::filesystem::path& folder, unsigned engines)
{
    CheckReport report = checkGameSets(readGameSets(folder), engines);
    report.folder = folder;
    return report;
}

} // namespace wolf::check
