/*
 * Remembers what replaced each item, keyed by kind and number, and redraws those items' list
 * thumbnails from it. Replacing the same item again overwrites its mark, forget drops every mark
 * of one kind, and mark walks the list, giving sounds a waveform and walls and sprites a
 * replaced-picture thumbnail.
 */
#include "replaceditems.h"

#include "pageeditor/media/thumbnails.h"
#include "pageeditor/media/waveform.h"

namespace wolf::page {

void ReplacedItems::replacePicture(ItemRef item, IndexedImage picture)
{
    // The samples stay empty for a picture mark, as the picture does for a sound mark below.
    marks_[{item.kind, item.number}] = Mark{std::move(picture), {}};
}

void ReplacedItems::replaceSound(ItemRef item, Bytes samples)
{
    marks_[{item.kind, item.number}] = Mark{{}, std::move(samples)};
}

void ReplacedItems::forget(ItemKind kind)
{
    std::erase_if(marks_, [kind](const auto& entry) { return entry.first.first == kind; });
}

void ReplacedItems::mark(ItemList& list, const Palette& palette, RandomSource& random) const
{
    for (ListItem& item : list.items) {
        const auto found = marks_.find({item.kind, item.number});
        // Items without a mark keep the thumbnail they already have.
        if (found == marks_.end()) {
            continue;
        }
        const Mark& replaced = found->second;
        item.thumbnail = item.kind == ItemKind::Sound
                             ? drawWaveform(replaced.samples, static_cast<std::int64_t>(replaced.samples.size()),
                                            WaveformSize::Thumbnail, waveformReplaced, random)
                             : replacedThumbnail(replaced.picture, palette, item.kind == ItemKind::Wall);
    }
}

} // namespace wolf::page
