/*
 * Carries out "USE" for the current item: checks the request for the item's kind, refuses or asks
 * through the prompts, builds the rebuilt file bytes with that kind's replace function and commits
 * them to the document. Every refusal and every No answer returns false before the commit, so the
 * document changes only when an item is replaced. replacementLogLine formats the log entry for
 * such a replacement.
 */
#include "useitem.h"

#include "pageeditor/media/soundimport.h"
#include "pageeditor/media/thumbnails.h"
#include "pageeditor/pagefile/replace.h"
#include "pageeditor/pagefile/wallcodec.h"

#include <cstdio>

namespace wolf::page {

std::string spriteLargeQuestion(std::size_t size)
{
    char digits[16];
    // Size 0x1234 prints as "001234"; a size needing more than six digits prints all of them.
    std::snprintf(digits, sizeof digits, "%06zX", size);
    return "Spritedata large: " + std::string(digits) + ". Continue?";
}

std::string soundTooLongMessage(std::size_t size)
{
    return soundTooLongText(static_cast<std::int64_t>(size)) + " Nothing was replaced.";
}

bool useItem(PageDocument& document, const PageFile& file, const UseRequest& request, const Palette& palette,
             Prompts& prompts)
{
    Bytes rebuilt;
    switch (request.item.kind) {
    case ItemKind::Wall:
        rebuilt = replaceWall(file, request.item.number, wallColumns(*request.picture));
        break;
    case ItemKind::Sprite: {
        // A sprite preview with no transparent pixel may be a wall picture; only a No answer stops
        // here, and with no preview the check is skipped.
        if (request.preview && transparentPreviewPixels(*request.preview, palette) == 0
            && !prompts.ask(MessageKind::Error, mayBeWallQuestion)) {
            return false;
        }
        const Bytes encoded = encodeSprite(*request.picture, request.packing);
        const auto size = static_cast<std::int64_t>(encoded.size());
        // The page limit refuses outright; the side × side check below only asks, so with side 64
        // an encoding of 5000 bytes passes the limit but still prompts because it exceeds 4096.
        if (size > spritePageLimit(file)) {
            prompts.tell(MessageKind::Error,
                         spriteTooLargeMessage(size, spritePageLimit(file)) + " Nothing was replaced.");
            return false;
        }
        if (encoded.size() > static_cast<std::size_t>(file.side) * static_cast<std::size_t>(file.side)
            && !prompts.ask(MessageKind::Error, spriteLargeQuestion(encoded.size()))) {
            return false;
        }
        rebuilt = replaceSprite(file, request.item.number, encoded);
        break;
    }
    case ItemKind::Sound:
        // The sound checks run in order: no import, then no samples, then more than maxSoundLength
        // bytes.
        if (!request.sound) {
            prompts.tell(MessageKind::Error, importSoundFirstMessage);
            return false;
        }
        if (request.sound->empty()) {
            prompts.tell(MessageKind::Error, emptySoundMessage);
            return false;
        }
        if (static_cast<std::int64_t>(request.sound->size()) > maxSoundLength) {
            prompts.tell(MessageKind::Error, soundTooLongMessage(request.sound->size()));
            return false;
        }
        rebuilt = replaceSound(file, request.item.number, *request.sound);
        break;
    }
    document.commit(rebuilt);
    return true;
}

std::string replacementLogLine(const std::string& listLine, const ImportSource& source)
{
    // Cut then padded to exactly 34 characters: a 40-character line loses its last 6, a
    // 10-character line gains 24 spaces.
    std::string line = listLine.substr(0, 34);
    line.resize(34, ' ');
    return "  " + line + " {" + source.item + " " + source.file;
}

} // namespace wolf::page
