#include "workconversion.h"

#include "levelbuffer.h"
#include "levelconverter.h"
#include "levelheader.h"
#include "levelstore.h"
#include "rlewcells.h"

#include "mapeditor/codecs/words.h"

#include "common/error.h"

#include <algorithm>
#include <exception>

namespace wolf::maps {

namespace {

bool sidesFit(const LevelHeader& header)
{
    const auto fits = [](int side) { return side >= 1 && side <= LevelBuffer::maxSide; };
    return fits(header.width) && fits(header.height);
}

// A plane of the work form is whole when it declares the level's size and its
// runs fill that size exactly, ending where the plane ends. A plane stored
// empty declares nothing.
bool planeIsWhole(const ByteReader& work, Chunk plane, const LevelHeader& header, Layout layout)
{
    if (plane.length == 0) {
        return true;
    }
    const std::size_t sizeWord = plane.start + (hasL0(layout) ? 2 : 0);
    if (plane.end() > work.size() || sizeWord + 2 > plane.end()
        || work.u16(sizeWord) != expandedPlaneWord(header.width, header.height)) {
        return false;
    }
    const std::size_t cells = std::size_t{header.width} * header.height;
    const RlewWalk walk =
        walkRlewCells(work, sizeWord + 2, plane.end(), cells, [](std::size_t, std::size_t, std::uint16_t) {});
    return walk.cells == cells && walk.pos == plane.end() && !walk.runCut;
}

bool levelIsWhole(const ByteReader& work, std::size_t headerOffset, Layout layout)
{
    const LevelHeader header = LevelHeader::read(work, headerOffset);
    if (!sidesFit(header)) {
        return false;
    }
    for (std::size_t plane = 0; plane < static_cast<std::size_t>(header.planeCount()); ++plane) {
        if (header.planeOffset[plane] < 0
            || !planeIsWhole(work, {static_cast<std::size_t>(header.planeOffset[plane]), header.planeLength[plane]},
                             header, layout)) {
            return false;
        }
    }
    return true;
}

// How the planes of a compression are read; compressions read alike are
// tried once. The game Carmack-expands every GAMEMAPS plane, so an RLEW-only
// GAMEMAPS file is read as a Carmack one (its escaped words come back). An
// RLEW MAPTEMP file is already in the work form.
PlaneMode readingOf(Compression compression, Layout layout)
{
    if (compression == Compression::None) {
        return PlaneMode::RlewCompressFromFile;
    }
    return compression == Compression::Rlew && layout == Layout::Maptemp ? PlaneMode::Copy : PlaneMode::CarmackExpand;
}

struct Attempt {
    WorkLevels levels;
    bool whole = true;
    std::exception_ptr failure;
};

bool allWhole(const Attempt& attempt)
{
    return !attempt.failure && attempt.whole && !attempt.levels.headerOffsets.empty();
}

struct Reading {
    const ByteReader& map;
    Layout layout;
    const std::vector<SourceLevel>& levels;
    bool fromSearch;
};

void readCopied(const Reading& reading, Attempt& attempt)
{
    WorkLevels& out = attempt.levels;
    out.work.assign(reading.map.data().begin(), reading.map.data().end());
    const ByteReader work(out.work, reading.map.source());
    for (std::size_t level = 0; level < reading.levels.size(); ++level) {
        out.kept[level] = true;
        out.headerOffsets.push_back(reading.levels[level].headerOffset);
        attempt.whole = attempt.whole && levelIsWhole(work, reading.levels[level].headerOffset, reading.layout);
    }
}

// Reads every level with `compression`.
Attempt readWith(const Reading& reading, Compression compression, const std::function<void(int)>& progress)
{
    Attempt attempt;
    WorkLevels& out = attempt.levels;
    out.compression = compression;
    out.kept.assign(reading.levels.size(), false);
    if (progress) {
        progress(5);
    }
    const PlaneMode mode = readingOf(compression, reading.layout);
    if (mode == PlaneMode::Copy) {
        readCopied(reading, attempt);
        return attempt;
    }
    out.work.reserve(2 * reading.map.size()); // about what the levels take expanded
    out.work.assign(LevelStore::signature, LevelStore::signature + 8);
    if (compression == Compression::Rlew) {
        // An RLEW GAMEMAPS file keeps its own first bytes.
        const auto first = reading.map.data().first(std::min<std::size_t>(8, reading.map.size()));
        std::copy(first.begin(), first.end(), out.work.begin());
    }
    LevelConversion conversion{reading.layout, mode, {}, false, nullptr};
    for (std::size_t level = 0; level < reading.levels.size(); ++level) {
        if (progress) {
            progress(static_cast<int>(level / 8));
        }
        const SourceLevel& source = reading.levels[level];
        conversion.name = source.name;
        const std::size_t before = out.work.size();
        try {
            const std::size_t at = convertLevel(reading.map, source.headerOffset, conversion, out.work);
            out.kept[level] = true;
            out.headerOffsets.push_back(at);
        } catch (const FileError& error) {
            if (!reading.fromSearch) {
                attempt.failure = std::current_exception();
                return attempt;
            }
            out.work.resize(before);
            out.leftOut.push_back("the level header found at byte " + std::to_string(source.headerOffset)
                                  + " names planes that cannot be read (" + error.reason() + ")");
            continue;
        }
        attempt.whole =
            attempt.whole
            && levelIsWhole(ByteReader(out.work, reading.map.source()), out.headerOffsets.back(), reading.layout);
    }
    return attempt;
}

enum class PlaneCheck { Whole, Broken, Unreadable };

// A plane read with `conversion` on its own, as convertLevel would write it.
PlaneCheck checkPlane(const Reading& reading, const LevelHeader& header, int plane, const LevelConversion& conversion,
                      Bytes& scratch)
{
    scratch.clear();
    try {
        convertPlane(reading.map, header, plane, conversion, scratch);
    } catch (const FileError&) {
        return PlaneCheck::Unreadable;
    }
    if (scratch.size() > maxChunkBytes) {
        return PlaneCheck::Unreadable; // its length does not fit a level header
    }
    const bool whole =
        planeIsWhole(ByteReader(scratch, reading.map.source()), {0, scratch.size()}, header, reading.layout);
    return whole ? PlaneCheck::Whole : PlaneCheck::Broken;
}

// Whether every level could come out whole with `compression`, found a plane
// at a time: a reading that does not fit breaks on the first plane it reads,
// so most are turned down long before a whole level has been converted.
bool couldBeWhole(const Reading& reading, Compression compression)
{
    const LevelConversion conversion{reading.layout, readingOf(compression, reading.layout), {}, false, nullptr};
    Bytes scratch;
    bool anyKept = false;
    for (const SourceLevel& level : reading.levels) {
        const LevelHeader header = LevelHeader::read(reading.map, level.headerOffset);
        PlaneCheck check = sidesFit(header) ? PlaneCheck::Whole : PlaneCheck::Broken;
        for (int plane = 0; plane < header.planeCount() && check == PlaneCheck::Whole; ++plane) {
            check = checkPlane(reading, header, plane, conversion, scratch);
        }
        if (check == PlaneCheck::Broken || (check == PlaneCheck::Unreadable && !reading.fromSearch)) {
            return false;
        }
        anyKept = anyKept || check == PlaneCheck::Whole;
    }
    return anyKept;
}

} // namespace

WorkLevels readLevelsIntoWork(const ByteReader& map, Layout layout, const std::vector<SourceLevel>& levels,
                              Compression guess, bool fromSearch, const std::function<void(int)>& progress)
{
    const Reading reading{map, layout, levels, fromSearch};
    Attempt guessed = readWith(reading, guess, progress);
    if (allWhole(guessed)) {
        return std::move(guessed.levels);
    }
    std::vector<PlaneMode> tried{readingOf(guess, layout)};
    for (const Compression other : {Compression::None, Compression::Rlew, Compression::Carmack}) {
        const PlaneMode mode = readingOf(other, layout);
        if (std::find(tried.begin(), tried.end(), mode) != tried.end()) {
            continue;
        }
        tried.push_back(mode);
        if (!couldBeWhole(reading, other)) {
            continue;
        }
        Attempt attempt = readWith(reading, other, {});
        if (allWhole(attempt)) {
            return std::move(attempt.levels);
        }
    }
    if (guessed.failure) {
        std::rethrow_exception(guessed.failure);
    }
    return std::move(guessed.levels);
}

} // namespace wolf::maps
