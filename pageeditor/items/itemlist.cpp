/*
 * Builds the list of used walls, used sprites and accepted sounds of a page file, each with a
 * thumbnail and its item text, and derives the summary lines and the used-pointer strip.
 * readItemList walks the pointers below firstSound and then the sound table, counting each kind;
 * fileSummary sets those counts against the table sizes.
 */
#include "itemlist.h"

#include "pageeditor/media/thumbnails.h"
#include "pageeditor/media/waveform.h"
#include "pageeditor/pagefile/itemtext.h"
#include "pageeditor/pagefile/wallcodec.h"

#include "common/error.h"

namespace wolf::page {

namespace {

RgbImage spriteThumbnail(const PageFile& file, int pointer, const Palette& palette, SpriteBackground background)
{
    // An empty decode result or a FileError both leave a blank thumbnailSide-square image.
    try {
        if (const auto sprite = decodeSprite(file.chunk(pointer), file.side, background, file.path)) {
            return pictureThumbnail(sprite->picture, palette);
        }
    } catch (const FileError&) {
        // Shown blank in the list; selecting it reports what is wrong.
    }
    return RgbImage(thumbnailSide, thumbnailSide);
}

bool accepted(const PageFile& file, const SoundEntry& entry, std::int64_t keptFirstPage)
{
    // E.g. with firstSound 600 and 663 pointers, first pages 0 – 62 are in range and 63 is not; a
    // page below the last kept one is rejected.
    return entry.firstPage >= keptFirstPage && entry.length > 0 && entry.firstPage < file.pointerCount - file.firstSound
           && file.isUsed(file.firstSound + static_cast<int>(entry.firstPage));
}

} // namespace

ItemList readItemList(const PageFile& file, const Palette& palette, SpriteBackground background, RandomSource& random,
                      const ReadProgress& progress)
{
    ItemList list;
    for (int i = 0; i < file.firstSound; ++i) {
        if (!file.isUsed(i)) {
            continue;
        }
        ListItem item;
        item.pointer = i;
        if (i < file.firstSprite) {
            item.kind = ItemKind::Wall;
            item.number = i;
            // Walls are decoded straight from their offset, while sprites go through their chunk.
            item.thumbnail = pictureThumbnail(decodeWall(file.fromOffset(file.offset(i)), file.side), palette);
            ++list.walls;
        } else {
            item.kind = ItemKind::Sprite;
            item.number = i - file.firstSprite;
            item.thumbnail = spriteThumbnail(file, i, palette, background);
            ++list.sprites;
        }
        item.text = itemText(item.kind, item.number);
        list.items.push_back(std::move(item));
        // Checked on every 20th pointer, starting at 0; percent is i × 100 / firstSound + 1, so
        // pointer 0 reports 1 and pointer 300 of 600 reports 51.
        if (i % 20 == 0 && progress && !progress(i * 100 / file.firstSound + 1)) {
            list.items.clear();
            list.stopped = true;
            return list;
        }
    }
    std::int64_t keptFirstPage = 0;
    // Only sound entries 0 – 255 are considered.
    for (std::size_t s = 0; s < file.sounds.size() && s <= 255; ++s) {
        const SoundEntry& entry = file.sounds[s];
        if (!accepted(file, entry, keptFirstPage)) {
            continue;
        }
        const auto number = static_cast<int>(s);
        ListItem item{ItemKind::Sound, number, file.soundPointer(number), itemText(ItemKind::Sound, number),
                      drawWaveform(file.fromOffset(file.soundOffset(number)), entry.length, WaveformSize::Thumbnail,
                                   waveformBlack, random)};
        list.items.push_back(std::move(item));
        ++list.sounds;
        // Updated only for accepted sounds, so later entries whose first page points back are
        // skipped.
        keptFirstPage = entry.firstPage;
    }
    return list;
}

std::vector<std::string> fileSummary(const PageFile& file, const ItemList& list)
{
    auto text = [](std::int64_t value) { return std::to_string(value); };
    return {
        "Filesize: " + text(static_cast<std::int64_t>(file.data.size())) + " B",
        "Pointers: " + text(file.pointerCount),
        " Walls:  " + text(list.walls) + " of " + text(file.firstSprite),
        " Sprites:" + text(list.sprites) + " of " + text(file.firstSound - file.firstSprite),
        " Sounds: " + text(list.sounds) + " of " + text(file.length(file.soundInfoPointer()) / 4),
    };
}

RgbImage pointerStrip(const PageFile& file)
{
    constexpr int width = 17;
    constexpr int height = 470;
    RgbImage strip(width, height);
    // The last pointer is never drawn.
    for (int i = 0; i < file.pointerCount - 1; ++i) {
        if (!file.isUsed(i)) {
            continue;
        }
        const ItemKind kind = file.kindOf(i);
        const Rgb colour = kind == ItemKind::Wall     ? Rgb{0, 128, 0}
                           : kind == ItemKind::Sprite ? Rgb{255, 0, 0}
                                                      : Rgb{0x40, 0x40, 0xFF};
        // Pointers are scaled to rows, so several can share a row and the later one's colour wins:
        // with 663 pointers, pointer 300 lands on row 212.
        const int y = i * height / file.pointerCount;
        // Only columns 7 – 16 are drawn; 0 – 6 stay empty.
        for (int x = 7; x < width; ++x) {
            strip.set(x, y, colour);
        }
    }
    return strip;
}

} // namespace wolf::page
