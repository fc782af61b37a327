#pragma once

#include "finding.h"
#include "gameset.h"

#include <vector>

namespace wolf::check {

// One function per family of checks; each looks at the files of one set it
// needs and adds what it finds. Missing files are the file-name check's.
void checkFileNames(const GameSet& set, const std::vector<GameSet>& allSets, Findings& findings);
void checkMaps(const GameSet& set, Findings& findings);
void checkPageFile(const GameSet& set, Findings& findings);
void checkGraphics(const GameSet& set, Findings& findings);
void checkAudio(const GameSet& set, Findings& findings);

} // namespace wolf::check
