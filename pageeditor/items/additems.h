#pragma once

#include "common/prompts.h"
#include "pageeditor/pagefile/pagedocument.h"
#include "pageeditor/pagefile/pagefile.h"
#include "pageeditor/pagefile/spriteencoder.h"

#include "common/image.h"

#include <functional>
#include <string>
#include <vector>

namespace wolf::page {

// The warning before the expert panel opens (one text of four pieces).
extern const std::string expertWarning;
std::string vacantWallsQuestion(int vacant);
// "The new items will be added as the last of walls. Continue?" and so on.
std::string addQuestion(ItemKind kind);
// "   Added a new pair of walls", "… sprite", "… sound".
std::string addedLogLine(ItemKind kind);
// The label beside the add count: "2 walls", "3 sprites", "1 sounds".
std::string addCountLabel(ItemKind kind, int count);
inline const std::string selectLaterWallMessage = "Please select a wall after the first one; new walls go in front of "
                                                  "the selected wall.";
inline const std::string tooManyPointersMessage = "The page file cannot hold more pointers or sounds; nothing was "
                                                  "added.";

// The highest wall pointer that is used while the next one is vacant; 0
// when there is none.
int lastUsedWallBeforeGap(const PageFile& file);

struct AddRequest {
    ItemKind kind = ItemKind::Wall;
    int number = 0; // the current item's number (a wall: new pairs go in front of it)
    int count = 1;  // pairs of walls, sprites or sounds
    // The imported template: "newwal.bmp" for walls, "newspr.bmp" for sprites.
    const IndexedImage* picture = nullptr;
    Packing packing = Packing::Tight;
};

struct AddOutcome {
    bool added = false;
    std::vector<std::string> logLines;
};

// "ADD": walls in pairs in front of the selected wall (or filling the vacant
// wall pointers after the last used wall, when the user agrees), sprites after
// the last sprite, sounds of one silent sample after the last sound. Takes the
// undo copy after the last question and writes the work copy; the caller reads
// the file again.
AddOutcome addItems(PageDocument& document, const PageFile& file, const AddRequest& request, Prompts& prompts);

// One insertion behind pointer j (of the file's kind rules), without files
// or questions: the bytes of the rebuilt file.
Bytes insertItem(const PageFile& file, ItemKind kind, int j, std::span<const std::uint8_t> bytes);

} // namespace wolf::page
