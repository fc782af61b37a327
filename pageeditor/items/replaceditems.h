#pragma once

#include "itemlist.h"

#include "pageeditor/pagefile/itemtext.h"

#include "common/bytes.h"
#include "common/image.h"
#include "common/palette.h"
#include "common/random.h"

#include <map>
#include <utility>

namespace wolf::page {

// The items replaced since the page file was opened, as the list shows them:
// a picture with its transparent pixels in red (a wall also framed in red), a
// sound's waveform on red. The marks are drawn again from what replaced the
// item, so a new palette recolours them too.
class ReplacedItems {
public:
    void replacePicture(ItemRef item, IndexedImage picture);
    void replaceSound(ItemRef item, Bytes samples);
    // Walls added in front of others move their numbers: their marks go.
    void forget(ItemKind kind);
    void clear() { marks_.clear(); }
    bool empty() const { return marks_.empty(); }

    // Gives every listed item that was replaced its replaced thumbnail.
    void mark(ItemList& list, const Palette& palette, RandomSource& random) const;

private:
    struct Mark {
        IndexedImage picture;
        Bytes samples;
    };
    std::map<std::pair<ItemKind, int>, Mark> marks_;
};

} // namespace wolf::page
