/*
 * Checks a game set's page file against what the DOS engine and the SDL port can load, and records
 * each problem in Findings as an error or a warning tagged with the engines it affects.
 * checkPageFile parses the file once. It hands the parsed PageFile to checkLayout for page order,
 * overlap and size, to checkSprite for each used sprite page, and to checkSound for each
 * sound-list entry before the terminator. A file that fails to parse gives one error and no
 * further checks. The file's name is passed down so every finding names it.
 */
#include "checks.h"
#include "enginecounts.h"

#include "pageeditor/pagefile/pagefile.h"
#include "pageeditor/pagefile/spritecodec.h"
#include "pageeditor/pagefile/spritecolumns.h"

#include "common/error.h"

namespace wolf::check {

namespace {

// The DOS engine's sound pages are counted in 16 bits: 61441 … 65533 bytes
// give no page at all.
constexpr std::int64_t maxDosSound = 61440;

std::string text(std::int64_t value)
{
    return std::to_string(value);
}

std::string pageItem(int pointer)
{
    return "page " + text(pointer);
}

// Walks the used pages with a nonzero offset in pointer order and compares each with the last such
// page. Skipped pages do not reset `previous`. Example: a page at offset 8192 of length 4096 ends
// at 12288, so a next page at 10000 overlaps it, while one at 6000 lies before it.
void checkLayout(const page::PageFile& file, const std::string& name, Findings& findings)
{
    int previous = -1;
    for (int i = 0; i < file.pointerCount; ++i) {
        if (!file.isUsed(i) || file.offset(i) == 0) {
            continue;
        }
        if (previous >= 0) {
            const std::int64_t previousEnd = file.offset(previous) + file.length(previous);
            // The branches are exclusive: a page lying before its predecessor gets only the SDL
            // finding, never the overlap one as well.
            if (file.offset(i) < file.offset(previous)) {
                // The DOS engine reads a page by its offset and length; the SDL
                // port takes a page's size from the next page's offset.
                findings.error(name, pageItem(i),
                               "lies before page " + text(previous)
                                   + "; the SDL port sizes pages by the next page's offset and overruns its page "
                                     "buffer at start-up",
                               sdlEngine);
            } else if (file.offset(i) < previousEnd) {
                findings.error(name, pageItem(i), "overlaps page " + text(previous));
            }
        }
        // The length limit is checked on every counted page, whatever the order checks found.
        if (file.length(i) > page::PageFile::pageSize) {
            findings.error(name, pageItem(i),
                           "is " + text(file.length(i)) + " bytes long; the DOS engine's pages hold 4096", dosEngine);
        }
        previous = i;
    }
}

// The first four bytes are the leftmost and rightmost drawn columns as little-endian 16-bit
// values. For example, bytes 05 00 3A 00 give columns 5 to 58. A reversed range, or one reaching
// `file.side`, stops the check before the scaler reading and the decode.
void checkSprite(const page::PageFile& file, int pointer, const std::string& name, Findings& findings)
{
    const auto chunk = file.chunk(pointer);
    // Sprites are numbered from the first sprite page, so page firstSprite + 3 shows as sprite 3
    // alongside its page number.
    const std::string item = "sprite " + text(pointer - file.firstSprite) + " (" + pageItem(pointer) + ")";
    if (chunk.size() < 4) {
        findings.error(name, item, "is too short for a sprite's column range");
        return;
    }
    const int left = chunk[0] | chunk[1] << 8;
    const int right = chunk[2] | chunk[3] << 8;
    if (left > right || right >= file.side) {
        findings.error(name, item, "has the column range " + text(left) + " to " + text(right) + ", no sprite's");
        return;
    }
    const std::string range = "has the column range " + text(left) + " to " + text(right);
    // The DOS scaler's reading of the range decides the finding, and Exact needs none. For
    // ShiftedLeft the reported shift is left - 32, so a range starting at column 40 reports 8
    // columns.
    switch (page::dosScalerReading(left, right)) {
    case page::ScalerReading::Exact:
        break;
    case page::ScalerReading::ColumnTwice:
        findings.warning(name, item,
                         range + "; the DOS scaler draws column 31 twice and the right half one column too far right",
                         dosEngine);
        break;
    case page::ScalerReading::ShiftedLeft:
        findings.warning(name, item,
                         range + "; the DOS scaler draws the sprite " + text(left - 32) + " columns too far left",
                         dosEngine);
        break;
    case page::ScalerReading::OutsideTable:
        findings.error(name, item,
                       range
                           + ", which misses column 31; the DOS scaler reads column offsets from outside the "
                             "sprite's table and draws garbage",
                       dosEngine);
        break;
    }
    // The decoded sprite is thrown away; decoding runs only so that its FileError exposes posts
    // pointing outside the chunk.
    try {
        (void)page::decodeSprite(chunk, file.side, {}, name);
    } catch (const FileError& error) {
        findings.error(name, item, "has posts that point outside the page: " + error.reason());
    }
}

// An entry's first page counts from firstSound, and its pages must end at or before
// soundInfoPointer(). That span check returns early, so the summing loop only asks for page
// lengths inside the sound range.
void checkSound(const page::PageFile& file, int sound, const std::string& name, Findings& findings)
{
    const page::SoundEntry& entry = file.sounds[static_cast<std::size_t>(sound)];
    const std::string item = "sound " + text(sound);
    if (entry.length > maxDosSound) {
        findings.error(name, item, "is " + text(entry.length) + " bytes long; the DOS engine plays at most 61440",
                       dosEngine);
    }
    const std::int64_t first = file.firstSound + entry.firstPage;
    const std::int64_t pages = page::soundPages(entry.length);
    if (first + pages > file.soundInfoPointer()) {
        findings.error(name, item,
                       "starts at sound page " + text(entry.firstPage) + " and needs " + text(pages)
                           + " pages, past the last sound page");
        return;
    }
    // Total of the lengths of the pages the entry spans. For example, pages of 4096 and 1000 bytes
    // hold 5096, which must equal the listed length unless the total is 0.
    std::int64_t held = 0;
    for (std::int64_t p = first; p < first + pages; ++p) {
        held += file.length(static_cast<int>(p));
    }
    // The shareware page file lists the registered game's sounds without
    // their pages; the game never plays those.
    if (held != 0 && held != entry.length) {
        findings.error(name, item,
                       "is " + text(entry.length) + " bytes long in the sound list, but its pages hold " + text(held));
    }
}

} // namespace

// Does nothing when the set has no VSWAP file.
void checkPageFile(const GameSet& set, Findings& findings)
{
    const GameFile* vswap = set.file(GameFileKind::Vswap);
    if (!vswap) {
        return;
    }
    page::PageFile file;
    try {
        file = page::readPageFile(vswap->data, vswap->name);
    } catch (const FileError& error) {
        findings.error(vswap->name, "", error.reason());
        return;
    }
    checkLayout(file, vswap->name, findings);
    // The sprite-count error needs both optionals present: a known count table for the set's
    // extension and a sprite count in it.
    const auto counts = engineCounts(set.extension);
    // Every page from firstSprite up to firstSound counts as a sprite here, used or not.
    const int sprites = file.firstSound - file.firstSprite;
    if (counts && counts->sprites && sprites < *counts->sprites) {
        findings.error(vswap->name, "",
                       "holds " + text(sprites) + " sprites; the " + set.extension
                           + " game (version 1.4, and the SDL port built for it) draws its sprites by fixed numbers "
                             "up to "
                           + text(*counts->sprites - 1) + " and cannot start without them");
    }
    for (int pointer = file.firstSprite; pointer < file.firstSound; ++pointer) {
        if (file.isUsed(pointer)) {
            checkSprite(file, pointer, vswap->name, findings);
        }
    }
    // The sound list ends at its first terminator entry; entries after it are not checked.
    for (std::size_t sound = 0; sound < file.sounds.size() && !file.sounds[sound].isTerminator(); ++sound) {
        checkSound(file, static_cast<int>(sound), vswap->name, findings);
    }
}

} // namespace wolf::check
