/*
 * Adds walls, sprites or sounds to a page file held in memory. addItems asks the user, encodes the
 * new item once, then inserts it repeatedly through insertItem. After each insertion it rereads
 * the rebuilt bytes with readPageFile, so the next step sees fresh offsets and counts, and only
 * the final bytes are committed. Walls go in pairs in front of the selected wall or into a run of
 * vacant wall pointers; sprites go after the last sprite; sounds go where the sound info page was.
 */
#include "additems.h"

#include "pageeditor/pagefile/rebuild.h"
#include "pageeditor/pagefile/replace.h"
#include "pageeditor/pagefile/wallcodec.h"

#include "common/error.h"

namespace wolf::page {

const std::string expertWarning =
    std::string("Be careful when adding items to the VSWAP file.") + " Please select the FIRST door image. "
    + "Also you should only edit the descriptions file if you want" + " to make a special one.  Continue?";

std::string vacantWallsQuestion(int vacant)
{
    return "There are " + std::to_string(vacant)
           + " vacant wall pointers. Do you want to fill them up(No extra walls added)?";
}

namespace {

const char* kindName(ItemKind kind)
{
    return kind == ItemKind::Wall ? "wall" : kind == ItemKind::Sprite ? "sprite" : "sound";
}

// The vacant wall pointers directly behind the last used wall before the
// gap, up to the selected wall; filling never touches a used pointer.
int vacantRun(const PageFile& file, int gap, int selected)
{
    int vacant = 0;
    // Stops at the first used pointer: with gap 10, selected 15 and pointers 11 to 14 vacant, the
    // result is 4.
    for (int p = gap + 1; p < selected && !file.isUsed(p); ++p) {
        ++vacant;
    }
    return vacant;
}

} // namespace

std::string addQuestion(ItemKind kind)
{
    return std::string("The new items will be added as the last of ") + kindName(kind) + "s. Continue?";
}

std::string addedLogLine(ItemKind kind)
{
    return std::string("   Added a new ") + (kind == ItemKind::Wall ? "pair of walls" : kindName(kind));
}

std::string addCountLabel(ItemKind kind, int count)
{
    return kind == ItemKind::Wall ? std::to_string(2 * count) + " walls"
                                  : std::to_string(count) + " " + kindName(kind) + "s";
}

int lastUsedWallBeforeGap(const PageFile& file)
{
    // Starting at firstSprite - 2 keeps i + 1 a wall pointer. The result is 0 both when no gap
    // exists and when the gap follows pointer 0; addItems fills only when it is above 0.
    for (int i = file.firstSprite - 2; i >= 0; --i) {
        if (file.isUsed(i) && !file.isUsed(i + 1)) {
            return i;
        }
    }
    return 0;
}

Bytes insertItem(const PageFile& file, ItemKind kind, int j, std::span<const std::uint8_t> bytes)
{
    const auto z = static_cast<std::int64_t>(bytes.size());
    // A vacant pointer j stands for the place where chunk j + 1 starts. A new
    // sound goes where the sound info page was, which its page then becomes.
    const std::int64_t insertion =
        kind == ItemKind::Sound ? file.soundInfoOffset()
                                : (file.offset(j) != 0 ? file.offset(j) : file.nextChunkOffset(j)) + file.length(j);
    // A wall or sprite reuses pointer j + 1 when it is vacant; otherwise, and always for a sound,
    // a pointer is added.
    const bool newPointer = kind == ItemKind::Sound || file.isUsed(j + 1);
    PageFile t = file;
    auto at = [](std::vector<std::int64_t>& table, int index) -> std::int64_t& {
        return table[static_cast<std::size_t>(index)];
    };
    if (newPointer) {
        if (t.pointerCount + 1 > PageFile::maxPointers) {
            throw FileError(file.path, "a page file holds at most 8192 pointers");
        }
        // A new pointer moves all page data 6 bytes on. Vacant pointers keep offset 0, and the
        // sound info pointer moves too.
        for (int i = 0; i < t.pointerCount; ++i) {
            if (t.isUsed(i) || i == t.soundInfoPointer()) {
                at(t.offsets, i) += 6;
            }
        }
        if (kind == ItemKind::Sound) {
            // The info pointer keeps its offset and now holds the 1-byte sound. The info page
            // moves to a new last pointer one byte further on and grows by 4 bytes for the added
            // entry.
            const int info = t.soundInfoPointer();
            t.offsets.push_back(at(t.offsets, info) + 1);
            t.lengths.push_back(at(t.lengths, info) + 4);
            at(t.lengths, info) = 1;
            const SoundEntry added{info - t.firstSound, 1};
            const auto slot = static_cast<std::size_t>(t.lastSoundIndex + 1);
            // The entry count grows by one either way: an existing slot is overwritten and an
            // empty entry is appended.
            if (slot < t.sounds.size()) {
                t.sounds[slot] = added;
                t.sounds.push_back({});
            } else {
                t.sounds.push_back(added);
            }
            t.lastSoundIndex += 1;
        } else {
            // The new pointer goes right after j, and the section starts behind it shift by one.
            const auto behind = static_cast<std::ptrdiff_t>(j + 1);
            t.offsets.insert(t.offsets.begin() + behind, 0);
            t.lengths.insert(t.lengths.begin() + behind, 0);
            t.firstSound += 1;
            if (kind == ItemKind::Wall) {
                t.firstSprite += 1;
            }
        }
        t.pointerCount += 1;
    }
    if (kind != ItemKind::Sound) {
        // Pages behind the new one move by its size; pages up to j sit before the insertion point
        // and stay put.
        for (int i = j + 2; i < t.pointerCount; ++i) {
            if (t.isUsed(i)) {
                at(t.offsets, i) += z;
            }
        }
        // insertion was taken from the old offsets, so it needs the 6 bytes the larger header
        // adds.
        at(t.offsets, j + 1) = insertion + (newPointer ? 6 : 0);
        at(t.lengths, j + 1) = z;
    }
    if (static_cast<int>(t.sounds.size()) > PageFile::maxSoundEntries) {
        throw FileError(file.path, "the sound info page holds at most 512 entries");
    }
    return rebuildPageFile(t, file.data, {insertion, 0, file.offset(0), kind == ItemKind::Sound, bytes});
}

AddOutcome addItems(PageDocument& document, const PageFile& file, const AddRequest& request, Prompts& prompts)
{
    AddOutcome outcome;
    const ItemKind kind = request.kind;
    // A wall needs a selected number of at least 1, because it goes in at pointer number - 1 + 1.
    if (kind == ItemKind::Wall && request.number < 1) {
        prompts.tell(MessageKind::Error, selectLaterWallMessage);
        return outcome;
    }
    int items = request.count;
    bool fill = false;
    const int gap = lastUsedWallBeforeGap(file);
    if (kind == ItemKind::Wall && gap > 0) {
        const int vacant = vacantRun(file, gap, request.number);
        if (vacant > 0 && prompts.ask(MessageKind::Confirmation, vacantWallsQuestion(vacant))) {
            fill = true;
            // Each item is a pair, so 5 vacant pointers give 2 pairs and leave one vacant.
            items = vacant / 2;
        }
    }
    if (!prompts.ask(MessageKind::Confirmation, addQuestion(kind))) {
        return outcome;
    }
    Bytes newData;
    if (kind == ItemKind::Wall) {
        newData = wallColumns(*request.picture);
    } else if (kind == ItemKind::Sprite) {
        newData = encodeSprite(*request.picture, request.packing);
        const auto size = static_cast<std::int64_t>(newData.size());
        if (size > spritePageLimit(file)) {
            throw FileError(file.path, spriteTooLargeMessage(size, spritePageLimit(file)));
        }
    } else {
        newData = {128};
    }

    PageFile current = file;
    // j is the pointer after which the next item goes.
    int j = fill                       ? gap
            : kind == ItemKind::Wall   ? request.number - 1
            : kind == ItemKind::Sprite ? file.firstSound - 1
                                       : file.pointerCount - 2;
    for (int item = 0; item < items; ++item) {
        outcome.logLines.push_back(addedLogLine(kind));
        const int copies = kind == ItemKind::Wall ? 2 : 1;
        if (kind == ItemKind::Wall && !fill) {
            j = request.number - 1; // every pair goes in front of the selected wall
        }
        for (int copy = 0; copy < copies; ++copy) {
            if (kind == ItemKind::Sound) {
                j = current.pointerCount - 2;
            }
            current = readPageFile(insertItem(current, kind, j, newData), file.path);
            // Without fill, copy 0 lands at pointer number and copy 1 at number + 1, so each pair
            // stays in order. With fill, j advances after both copies, so pairs fill the vacant
            // run from gap + 1 onward.
            if (kind == ItemKind::Wall && (fill || copy == 0)) {
                ++j;
            }
        }
        if (kind == ItemKind::Sprite) {
            ++j;
        }
    }
    // Any FileError thrown earlier leaves the document unchanged, since the bytes are committed
    // only here.
    document.commit(current.data);
    outcome.added = true;
    return outcome;
}

} // namespace wolf::page
