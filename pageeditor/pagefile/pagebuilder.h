#pragma once

#include "common/bytes.h"

#include <vector>

namespace wolf::page {

// The contents of a new page file. An empty wall or sprite chunk makes a
// vacant pointer; every sound becomes whole 4096-byte pages.
struct PageContents {
    std::vector<Bytes> walls;
    std::vector<Bytes> sprites;
    std::vector<Bytes> sounds;
    // Start every chunk on a 512-byte boundary, as the games' own files do.
    bool align512 = true;
    // Terminator entries written behind the sounds in the sound info page.
    int spareSoundEntries = 1;
};

// Lays out a page file: tables, chunks in pointer order, the sound info page
// last.
Bytes buildPageFile(const PageContents& contents);

} // namespace wolf::page
