#pragma once

#include "common/image.h"
#include "pageeditor/pagefile/pagefile.h"

#include <cstdint>
#include <optional>

namespace wolf::maps {

// Whether a page has no picture: no offset or no bytes, as for a page whose
// offset repeats the next one's.
bool pageAbsent(const page::PageFile& pages, int page);

// A wall page as the S x S picture it stores column by column; nothing when
// it is absent or when the file ends before S x S bytes.
std::optional<IndexedImage> readWallPage(const page::PageFile& pages, int page);

// A sprite page decoded onto `transparent`; nothing when the page is absent.
// A sprite whose column range cannot be one decodes to all `transparent`.
// Throws FileError when its posts fall outside the picture or the page.
std::optional<IndexedImage> readSpritePage(const page::PageFile& pages, int page, std::uint8_t transparent);

} // namespace wolf::maps
