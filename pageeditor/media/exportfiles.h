#pragma once

#include "pageeditor/pagefile/pagefile.h"

#include "common/image.h"
#include "common/palette.h"
#include "common/transfernote.h"
#include "common/workfiles.h"

#include <filesystem>
#include <string>

namespace wolf::page {

inline const std::string noItemsSelectedMessage = "NO ITEMS ARE SELECTED";

// The file "Save Selected" writes for an item: the chosen name is a prefix,
// except that a file part of exactly "default" means the folder alone; then
// "wall", "sprite" or "sound", the number in 4 digits and ".bmp" or ".wav".
// Wall 7 under "D/default" gives "D/wall0007.bmp", under "D/mod"
// "D/modwall0007.bmp".
std::filesystem::path exportFileName(const std::filesystem::path& chosen, ItemKind kind, int number);

// Writes one item as "Save Selected" does: a wall or a sprite (decoded
// without background) as BMP, a sound as WAV. Returns false for a sprite
// that cannot be decoded, which is left out without a message.
bool exportItem(const PageFile& file, ItemKind kind, int number, const std::filesystem::path& chosen,
                const Palette& palette);

// The exchange files by which running instances pass items to each other,
// all in the work folder.
struct ExchangeFiles {
    std::filesystem::path folder;

    std::filesystem::path picture() const { return folder / workfile::pageExchangePicture; }
    std::filesystem::path rawSprite() const { return folder / workfile::pageExchangeRawSprite; }
    std::filesystem::path sound() const { return folder / workfile::pageExchangeSound; }
    std::filesystem::path transfer() const { return folder / workfile::pageExchangeNote; }

    // "wp.bmp" with the picture and "wp.rsd" with the item's bytes up to the
    // next chunk.
    void writePicture(const IndexedImage& picture, const Palette& palette, const PageFile& file, int pointer) const;
    void writeSound(std::span<const std::uint8_t> samples) const;
    // Line 1 the game file, line 2 characters 2 to 12 of the item text.
    void writeTransfer(const std::filesystem::path& gameFile, const std::string& itemText) const;
};

ImportSource readTransfer(const ExchangeFiles& files);

} // namespace wolf::page
