#include "workconversion.h"

#include "levelbuffer.h"
#include "levelconverter.h"
#include "levelheader.h"
#include "levelstore.h"
#include "rlewcells.h"

#include "common/error.h"

#include <algorithm>
#include <exception>

namespace wolf::maps {

namespace {

bool planeIsWhole(const ByteReader& work, const LevelHeader& header, std::size_t plane, Layout layout)
{
    const std::size_t length = header.planeLength[plane];
    if (length == 0) {
        return true; // stored empty: it declares no size
    }
    if (header.planeOffset[plane] < 0) {
        return false;
    }
    const auto start = static_cast<std::size_t>(header.planeOffset[plane]);
    const std::size_t end = start + length;
    const std::size_t sizeWord = start + (hasL0(layout) ? 2 : 0);
    if (end > work.size() || sizeWord + 2 > end
        || work.u16(sizeWord) != expandedPlaneWord(header.width, header.height)) {
        return false;
    }
    const std::size_t cells = std::size_t{header.width} * header.height;
    const RlewWalk walk = walkRlewCells(work, sizeWord + 2, end, cells, [](std::size_t, std::uint16_t) {});
    return walk.cells == cells && walk.pos == end && !walk.runCut;
}

bool levelIsWhole(const ByteReader& work, std::size_t headerOffset, Layout layout)
{
    const LevelHeader header = LevelHeader::read(work, headerOffset);
    const auto sideFits = [](int side) { return side >= 1 && side <= LevelBuffer::maxSide; };
    if (!sideFits(header.width) || !sideFits(header.height)) {
        return false;
    }
    for (std::size_t plane = 0; plane < static_cast<std::size_t>(header.planeCount()); ++plane) {
        if (!planeIsWhole(work, header, plane, layout)) {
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

// Reads every level with `compression`; with `untilBroken` it stops at the
// first level that is not whole, as the attempt has failed by then.
Attempt readWith(const Reading& reading, Compression compression, bool untilBroken,
                 const std::function<void(int)>& progress)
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
        if (!levelIsWhole(ByteReader(out.work, reading.map.source()), out.headerOffsets.back(), reading.layout)) {
            attempt.whole = false;
            if (untilBroken) {
                return attempt;
            }
        }
    }
    return attempt;
}

} // namespace

WorkLevels readLevelsIntoWork(const ByteReader& map, Layout layout, const std::vector<SourceLevel>& levels,
                              Compression guess, bool fromSearch, const std::function<void(int)>& progress)
{
    const Reading reading{map, layout, levels, fromSearch};
    Attempt guessed = readWith(reading, guess, false, progress);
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
        Attempt attempt = readWith(reading, other, true, {});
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
