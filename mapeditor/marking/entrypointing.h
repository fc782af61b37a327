#pragma once

#include "mapeditor/view/codepages.h"
#include "mapeditor/view/tileinformation.h"

#include <string>

namespace wolf::maps {

// An entry pointed at in the entry list, and whether the pointer chose its
// meaning as an object rather than as a plane-0 code.
struct EntryPointing {
    int entry = 0;
    bool objectMeaning = false;
    bool operator==(const EntryPointing&) const = default;
};

// The entry under pixel (x, y) of the entry list. Rows 4..9 of a cell mean
// the object, rows 0..3 the plane-0 code, unless the definitions settle it.
EntryPointing pointAtEntry(const CodeContext& context, int x, int y);

// The fields for a pointed entry: class name, plane-0 and object texts, the
// object's comment and the preview; and the captions "wal", "obj", "flc".
struct EntryInformation {
    TileInformation fields;
    std::string wallCaption;
    std::string objectCaption; // empty: hidden
    std::string floorCaption;  // empty: hidden
};
EntryInformation entryInformation(const CodeContext& context, const EntryPointing& pointed, bool structuresUsed);

} // namespace wolf::maps
