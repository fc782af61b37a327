#pragma once

#include "common/prompts.h"
#include "pageeditor/media/exportfiles.h"
#include "pageeditor/pagefile/itemtext.h"
#include "pageeditor/pagefile/pagedocument.h"
#include "pageeditor/pagefile/spriteencoder.h"

#include "common/image.h"
#include "common/palette.h"

#include <optional>
#include <string>

namespace wolf::page {

inline const std::string mayBeWallQuestion = "May be a wall image. Continue?";
// "Spritedata large: " + the size as 6 hexadecimal digits + ". Continue?"
std::string spriteLargeQuestion(std::size_t size);
// A converted sound that the page file cannot hold is refused with this.
std::string soundTooLongMessage(std::size_t size);
inline const std::string emptySoundMessage = "The imported sound has no samples; nothing was replaced.";

// What "USE" puts in place of the current item.
struct UseRequest {
    ItemRef item;
    const IndexedImage* picture = nullptr; // the import picture (walls, sprites)
    const RgbImage* preview = nullptr;     // its 128 × 128 preview (sprites: the transparency check)
    Packing packing = Packing::Tight;
    std::optional<Bytes> sound; // the bytes of "snd" (sounds); none without an import
};

// "USE": the checks and questions, the undo copy "vsw", the replacement and
// the rebuilt work copy. Returns whether the item was replaced; the caller
// reads the file again, draws the new thumbnail, logs and exports it.
bool useItem(PageDocument& document, const PageFile& file, const UseRequest& request, const Palette& palette,
             Prompts& prompts);

// The log line of a replacement: two spaces, the list line padded and cut to
// 34 characters, " {", the source item, a space and the source file.
std::string replacementLogLine(const std::string& listLine, const ImportSource& source);

} // namespace wolf::page
