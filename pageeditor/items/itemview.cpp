/*
 * Fills the view of the selected list item from the page file: walls and sprites are decoded into
 * a picture and a preview, sounds into a waveform and a duration note. detailNumber formats the
 * offsets and sizes for the read-outs.
 */
#include "itemview.h"

#include "pageeditor/media/preview.h"
#include "pageeditor/media/waveform.h"
#include "pageeditor/media/wavfile.h"
#include "pageeditor/pagefile/spritecodec.h"
#include "pageeditor/pagefile/wallcodec.h"

#include <cstdio>

namespace wolf::page {

ItemView viewItem(const PageFile& file, const ListItem& item, const std::string& listLine, ViewOptions options,
                  RandomSource& random)
{
    ItemView view;
    view.pointer = item.pointer;
    view.pointerLabel = "Pointer " + std::to_string(item.pointer);
    switch (item.kind) {
    case ItemKind::Wall:
        view.start = file.offset(item.pointer);
        view.size = file.length(item.pointer);
        view.picture = decodeWall(file.fromOffset(view.start), file.side);
        view.preview = wallPreview(view.picture, options.background, options.ceiling);
        if (listLine.find("Door") == std::string::npos) {
            // Walls come in pairs, so the ID is number / 2 + 1: wall 12 shows ID 7.
            view.pointerLabel += "(ID:" + std::to_string(item.number / 2 + 1) + ")";
        }
        break;
    case ItemKind::Sprite: {
        view.start = file.offset(item.pointer);
        view.size = file.length(item.pointer);
        view.numberLabel = std::to_string(item.number);
        const auto sprite = decodeSprite(file.chunk(item.pointer), file.side,
                                         SpriteBackground{options.background, options.ceiling}, file.path);
        if (sprite) {
            view.picture = sprite->picture;
            view.preview = stretchedPreview(sprite->picture);
            // Only a decodable sprite replaces the pointer length with its used size; otherwise
            // the picture stays empty and the note blank.
            view.size = sprite->usedSize;
            view.note = sprite->packingName();
            view.tight = sprite->tight();
        }
        break;
    }
    case ItemKind::Sound: {
        const SoundEntry& entry = file.sounds[static_cast<std::size_t>(item.number)];
        // A sound's start comes from its sound offset rather than from the list item's pointer.
        view.start = file.soundOffset(item.number);
        view.size = entry.length;
        view.waveform =
            drawWaveform(file.fromOffset(view.start), entry.length, WaveformSize::Preview, waveformBlack, random);
        view.note = soundDuration(entry.length);
        break;
    }
    }
    return view;
}

std::string detailNumber(std::int64_t value, bool hex, int digits)
{
    if (!hex) {
        return std::to_string(value);
    }
    char text[32];
    // Zero-padded to at least `digits` places, never cut: 255 with 4 digits gives "00FF".
    std::snprintf(text, sizeof text, "%0*llX", digits, static_cast<unsigned long long>(value));
    return text;
}

} // namespace wolf::page
