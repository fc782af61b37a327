/*
 * Holds the work bytes, the header offset of each level by file position, and two maps between
 * list and file positions. `load` reads a header, checks its size, decodes each plane's RLEW data
 * into the buffer and sets the floor flags. `store` rebuilds the bytes from the edited level
 * onward and persists them. `convertAll` re-encodes every level for saving, and `maphead` lays out
 * the offsets it returns in list order. Every change to `work_` goes through `persist`, so an
 * attached work file tracks the store.
 */
#include "levelstore.h"

#include "rlewcells.h"

#include "common/error.h"
#include "common/files.h"
#include "common/latin1.h"
#include "common/numbertext.h"

#include <algorithm>

namespace wolf::maps {

namespace {

const std::string hintForFloors = "You may set MISC/Ignore floor+ceiling structures.";

// Decodes one plane's RLEW data into the buffer; data that ends early leaves
// the remaining cells as they were, data beyond the last cell is ignored.
void decodePlane(const ByteReader& work, const LevelHeader& header, int plane, Layout layout, LevelBuffer& buffer)
{
    const auto slot = static_cast<std::size_t>(plane);
    // A negative plane offset skips the plane, and its cells keep their previous codes.
    if (header.planeOffset[slot] < 0) {
        return;
    }
    const std::size_t start = static_cast<std::size_t>(header.planeOffset[slot]);
    // Clamps the end to the data: start 100 with length 50 in 120 bytes gives an end of 120.
    const std::size_t end = std::min(start + header.planeLength[slot], work.size());
    const auto put = [&](std::size_t first, std::size_t count, std::uint16_t code) {
        buffer.fillCells(plane, first, count, code);
    };
    const auto cells = static_cast<std::size_t>(buffer.width()) * static_cast<std::size_t>(buffer.height());
    // The plane data starts after 4 bytes where `hasL0` holds for the layout, and after 2 bytes
    // otherwise. The cell count caps how much of the stream is used.
    walkRlewCells(work, start + (hasL0(layout) ? 4 : 2), end, cells, put);
}

} // namespace

LevelStore::LevelStore(Layout layout, Bytes work, std::vector<std::size_t> headerOffsets, std::vector<int> listToFile,
                       std::vector<std::string> names, int mapheadWords, std::filesystem::path mapPath)
    : layout_(layout)
    , work_(std::move(work))
    , headerOffsets_(std::move(headerOffsets))
    , listToFile_(std::move(listToFile))
    , fileToList_(listToFile_.size())
    , names_(std::move(names))
    , mapheadWords_(mapheadWords)
    , mapPath_(std::move(mapPath))
{
    // `listToFile` must hold each file position 0..n-1 exactly once for `fileToList_` to be its
    // inverse.
    for (std::size_t list = 0; list < listToFile_.size(); ++list) {
        fileToList_[static_cast<std::size_t>(listToFile_[list])] = static_cast<int>(list);
    }
}

void LevelStore::requireLevel(int filePosition) const
{
    if (filePosition < 0 || filePosition >= levelCount()) {
        throw FileError(mapPath_, "there is no level at file position " + std::to_string(filePosition));
    }
}

std::size_t LevelStore::headerOffset(int filePosition) const
{
    requireLevel(filePosition);
    return headerOffsets_[static_cast<std::size_t>(filePosition)];
}

LevelHeader LevelStore::header(int filePosition) const
{
    return LevelHeader::read(reader(), headerOffset(filePosition));
}

int LevelStore::filePositionOf(int listPosition) const
{
    // Bad positions throw `std::out_of_range` from `at`, not the `FileError` that `headerOffset`
    // throws.
    return listToFile_.at(static_cast<std::size_t>(listPosition));
}

int LevelStore::listPositionOf(int filePosition) const
{
    return fileToList_.at(static_cast<std::size_t>(filePosition));
}

const std::string& LevelStore::name(int listPosition) const
{
    return names_.at(static_cast<std::size_t>(listPosition));
}

void LevelStore::setName(int listPosition, const std::string& latin1)
{
    // Cut to 16 bytes, the size of the header's name field.
    names_.at(static_cast<std::size_t>(listPosition)) = latin1.substr(0, LevelHeader::nameSize);
}

std::string LevelStore::listEntry(int listPosition) const
{
    // List position 0 gives "   1 " followed by the name.
    return rightAligned4(listPosition + 1) + " " + latin1ToUtf8(name(listPosition));
}

void LevelStore::attachWorkFile(const std::filesystem::path& path)
{
    workFile_ = path;
    // Writes at once, so the file matches the store from the moment it is attached.
    persist();
}

void LevelStore::persist() const
{
    if (!workFile_.empty()) {
        writeFileAtomic(workFile_, work_);
    }
}

LoadReport LevelStore::load(int filePosition, LevelBuffer& buffer, const LoadOptions& options) const
{
    const LevelHeader head = header(filePosition);
    // The size is checked before the buffer is resized, so a bad header leaves the buffer
    // untouched.
    if (head.width < 1 || head.height < 1 || head.width > LevelBuffer::maxSide || head.height > LevelBuffer::maxSide) {
        throw FileError(mapPath_, "level " + std::to_string(listPositionOf(filePosition) + 1) + " is "
                                      + std::to_string(head.width) + " x " + std::to_string(head.height)
                                      + " tiles; a level has 1 to 286 tiles a side");
    }
    LoadReport report;
    const bool gamemaps = layout_ == Layout::Gamemaps;
    const std::uint16_t floorLength = head.planeLength[2];
    // Floors count only when plane 2 is longer than 10 bytes (GAMEMAPS) or 8. With GAMEMAPS, a
    // length of 0 gives "only 2 planes". Lengths 1 to 9 give "no floors/ceilings" plus the
    // faulty-format message, unless floors are ignored. A length of exactly 10 gives only the
    // hint.
    buffer.floorsPresent = floorLength > (gamemaps ? 10 : 8);
    buffer.floorsNotReal = false;
    if (floorLength == 0) {
        report.floorButtonHint = "only 2 planes";
    } else if (!buffer.floorsPresent) {
        report.floorButtonHint = "no floors/ceilings";
    }
    if (floorLength >= 1 && floorLength <= (gamemaps ? 9 : 7) && !buffer.ignoreFloors) {
        report.messages.push_back("Faulty map format. " + hintForFloors);
    }
    // Size and plane count are set before decoding, so `fillCells` works on the right grid. A
    // plane 2 length of 0 leaves two planes.
    buffer.setSize(head.width, head.height);
    buffer.setPlanes(head.planeCount());
    report.sizeLabel = ' ' + (std::to_string(head.width) + " x " + std::to_string(head.height) + " tiles");

    const ByteReader work = reader();
    for (int plane = 0; plane < buffer.planes(); ++plane) {
        decodePlane(work, head, plane, layout_, buffer);
    }

    // The check is skipped when floors are absent, ignored, or given a code range by the
    // definitions file.
    const bool floorsToCheck = buffer.floorsPresent && !buffer.ignoreFloors && !options.definitionsDefineFloorRange;
    // Identical planes 1 and 2 mark the floors as not real.
    if (floorsToCheck && buffer.planes() == 3 && buffer.planesEqual(1, 2)) {
        buffer.floorsNotReal = true;
        report.messages.push_back("Floors and ceilings are not real. " + hintForFloors);
    }
    // A two-plane level turns `ignoreFloors` on, and nothing here turns it off for later loads.
    if (buffer.planes() < 3) {
        buffer.ignoreFloors = true;
    }
    if (options.afterOpening && floorsToCheck) {
        report.messages.push_back("There are floors and ceilings");
    }
    return report;
}

std::string LevelStore::store(int filePosition, const LevelBuffer& buffer, int newWidth, int newHeight,
                              const std::string& importNote)
{
    const LevelHeader head = header(filePosition);
    const std::size_t headerAt = headerOffsets_[static_cast<std::size_t>(filePosition)];
    // Bytes before the level's header are copied unchanged. When its plane 0 starts at or before
    // the header, the copy stops there instead: a header at 5000 with plane 0 at 4200 keeps 4200
    // bytes, and the old planes are rewritten.
    std::size_t keep = headerAt;
    if (layout_ == Layout::Gamemaps && head.planeOffset[0] >= 0
        && static_cast<std::size_t>(head.planeOffset[0]) <= headerAt) {
        keep = static_cast<std::size_t>(head.planeOffset[0]);
    }
    const ByteReader source = reader();
    Bytes target(work_.begin(), work_.begin() + static_cast<std::ptrdiff_t>(keep));
    std::vector<std::size_t> offsets = headerOffsets_;

    const BufferPlanes planes{buffer, newWidth, newHeight};
    LevelConversion conversion{layout_, PlaneMode::Copy, name(listPositionOf(filePosition)), buffer.ignoreFloors,
                               &planes};
    // The edited level is encoded from the buffer at the new size; `convertLevel` returns its new
    // header offset.
    offsets[static_cast<std::size_t>(filePosition)] = convertLevel(source, headerAt, conversion, target);
    // Levels after the edited one are read from the old bytes rather than from the buffer.
    conversion.fromBuffer = nullptr;
    // Later levels are re-encoded after it, so their offsets shift; earlier offsets stay valid
    // because their bytes were copied unchanged.
    for (int file = filePosition + 1; file < levelCount(); ++file) {
        conversion.name = name(listPositionOf(file));
        offsets[static_cast<std::size_t>(file)] =
            convertLevel(source, headerOffsets_[static_cast<std::size_t>(file)], conversion, target);
    }
    // The store is replaced only after every level has been converted.
    work_ = std::move(target);
    headerOffsets_ = std::move(offsets);
    persist();
    const std::string number = std::to_string(listPositionOf(filePosition) + 1);
    // List position 2 with no note gives "   Level 3 modified".
    return "   Level " + number + (importNote.empty() ? " modified" : importNote);
}

Bytes LevelStore::convertAll(PlaneMode mode, bool ignoreFloors, std::vector<std::size_t>& newOffsets) const
{
    const ByteReader source = reader();
    // The first 8 bytes are kept as they are, or fewer if the store is shorter.
    Bytes target(work_.begin(), work_.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(8, work_.size())));
    newOffsets.assign(headerOffsets_.size(), 0);
    LevelConversion conversion{layout_, mode, {}, ignoreFloors, nullptr};
    for (int file = 0; file < levelCount(); ++file) {
        conversion.name = name(listPositionOf(file));
        newOffsets[static_cast<std::size_t>(file)] =
            convertLevel(source, headerOffsets_[static_cast<std::size_t>(file)], conversion, target);
    }
    return target;
}

Bytes LevelStore::maphead(const std::vector<std::size_t>& fileOffsets) const
{
    // There are at least `mapheadWords_ / 2` entries and at least one per level: 201 words and 120
    // levels give 120 entries, while 201 words and 60 levels give 100.
    const int entries = std::max(mapheadWords_ / 2, levelCount());
    ByteWriter head;
    head.reserve(2 + 4 * static_cast<std::size_t>(entries));
    head.u16(rlewTag);
    for (int list = 0; list < entries; ++list) {
        if (list < levelCount()) {
            // Entries follow list order, and each offset is looked up by that entry's file
            // position.
            head.u32(static_cast<std::uint32_t>(fileOffsets[static_cast<std::size_t>(filePositionOf(list))]));
        } else {
            head.u32(0xFFFFFFFFu);
        }
    }
    return head.take();
}

} // namespace wolf::maps
