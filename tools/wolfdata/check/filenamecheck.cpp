/*
 * Reports missing data files of a set and file names the SDL port would not find. checkPresent
 * needs GAMEMAPS or MAPTEMP plus each other kind, and names each missing file in upper case with
 * the set's extension. checkFileNames then warns, for the SDL engine only, about each present file
 * whose name is not all lower case.
 */
#include "checks.h"

#include <algorithm>
#include <cctype>

namespace wolf::check {

namespace {

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Where a file missing from this set lies with another extension, it was
// most likely meant for it.
std::string elsewhere(GameFileKind kind, const GameSet& set, const std::vector<GameSet>& allSets)
{
    // Sets come sorted by extension, so the first other set holding that kind is the one named;
    // the set being checked is skipped.
    for (const GameSet& other : allSets) {
        if (other.extension != set.extension && other.file(kind)) {
            return "; " + other.file(kind)->name + " has another extension, and the games open all files of a game "
                   + "with one";
        }
    }
    return "";
}

void checkPresent(const GameSet& set, const std::vector<GameSet>& allSets, Findings& findings)
{
    const std::string extension = upper(set.extension);
    // Either map file is enough. Only when both are absent is a single error given, named after
    // GAMEMAPS.
    if (!set.file(GameFileKind::Gamemaps) && !set.file(GameFileKind::Maptemp)) {
        findings.error("GAMEMAPS" + extension, "",
                       "is missing (nor is there a MAPTEMP" + extension + ")"
                           + elsewhere(GameFileKind::Gamemaps, set, allSets));
    }
    for (const GameFileKind kind :
         {GameFileKind::Maphead, GameFileKind::Vswap, GameFileKind::Vgagraph, GameFileKind::Vgahead,
          GameFileKind::Vgadict, GameFileKind::Audiot, GameFileKind::Audiohed}) {
        if (!set.file(kind)) {
            findings.error(baseName(kind) + extension, "", "is missing" + elsewhere(kind, set, allSets));
        }
    }
}

} // namespace

void checkFileNames(const GameSet& set, const std::vector<GameSet>& allSets, Findings& findings)
{
    checkPresent(set, allSets, findings);
    for (const auto& file : set.files) {
        if (file && file->name != lowerCase(file->name)) {
            findings.warning(file->name, "",
                             "is not lower case; the SDL port opens " + lowerCase(file->name)
                                 + " only, which a case-sensitive file system does not find",
                             sdlEngine);
        }
    }
}

} // namespace wolf::check
