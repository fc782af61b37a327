/*
 * Builds in-memory game sets and turns check findings into text lines, so that tests can compare
 * the findings as strings.
 */
#pragma once

#include "tools/wolfdata/check/finding.h"
#include "tools/wolfdata/check/gameset.h"

#include <string>
#include <vector>

namespace wolf::check::test {

// A set of in-memory files with one extension.
inline GameSet makeSet(const std::string& extension, const std::vector<std::pair<GameFileKind, Bytes>>& files)
{
    GameSet set{extension, {}};
    for (const auto& [kind, data] : files) {
        // Each file goes into the slot of its kind and is named by the kind's base name plus the
        // extension, e.g. "MAPHEAD.wl6". A kind listed twice keeps the later data.
        set.files[static_cast<std::size_t>(kind)] = GameFile{baseName(kind) + extension, data};
    }
    return set;
}

// Findings as "ERROR file, item: message [engines]" lines, easy to compare.
inline std::vector<std::string> lines(const std::vector<Finding>& findings)
{
    std::vector<std::string> out;
    for (const Finding& f : findings) {
        // Any engine mask other than bothEngines or dosEngine prints as "sdl".
        const std::string engines = f.engines == bothEngines ? "dos, sdl" : f.engines == dosEngine ? "dos" : "sdl";
        out.push_back(std::string(f.severity == Severity::Error ? "ERROR " : "WARNING ") + f.file
                      + (f.item.empty() ? "" : ", " + f.item) + ": " + f.message + " [" + engines + "]");
    }
    return out;
}

inline std::string joinedLines(const std::vector<Finding>& findings)
{
    std::string text;
    for (const std::string& line : lines(findings)) {
        // Every line, the last one included, ends in a newline, so no findings give an empty
        // string.
        text += line + "\n";
    }
    return text;
}

} // namespace wolf::check::test
