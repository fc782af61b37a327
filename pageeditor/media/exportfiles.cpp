/*
 * Writes items out as files. exportFileName builds the target name, exportItem decodes a wall,
 * sprite or sound from the page file and writes it as BMP or WAV, and ExchangeFiles writes the
 * picture, the raw item bytes, the sound and the transfer note that pass an item between running
 * instances. readTransfer reads the note back.
 */
#include "exportfiles.h"

#include "common/bmpfile.h"
#include "wavfile.h"

#include "pageeditor/pagefile/spritecodec.h"
#include "pageeditor/pagefile/wallcodec.h"

#include "common/files.h"

namespace wolf::page {

std::filesystem::path exportFileName(const std::filesystem::path& chosen, ItemKind kind, int number)
{
    const std::string prefix = chosen.filename().string() == "default" ? "" : chosen.filename().string();
    const char* name = kind == ItemKind::Wall ? "wall" : kind == ItemKind::Sprite ? "sprite" : "sound";
    const char* extension = kind == ItemKind::Sound ? ".wav" : ".bmp";
    // Adding 10000 and dropping the first digit pads to four digits: 7 becomes "10007" and then
    // "0007"; this holds for numbers 0 to 9999.
    const std::string digits = std::to_string(number + 10000).substr(1);
    return chosen.parent_path() / (prefix + name + digits + extension);
}

bool exportItem(const PageFile& file, ItemKind kind, int number, const std::filesystem::path& chosen,
                const Palette& palette)
{
    const std::filesystem::path target = exportFileName(chosen, kind, number);
    if (kind == ItemKind::Wall) {
        // The wall is decoded from its offset to the end of the file, at the file's side.
        writeFileAtomic(target, bmpFile(decodeWall(file.fromOffset(file.offset(number)), file.side), palette));
    } else if (kind == ItemKind::Sprite) {
        // Sprites are counted from firstSprite, and the empty background argument decodes without
        // one.
        const auto sprite = decodeSprite(file.chunk(file.firstSprite + number), file.side, {}, file.path);
        if (!sprite) {
            return false;
        }
        writeFileAtomic(target, bmpFile(sprite->picture, palette));
    } else {
        writeFileAtomic(target, wavFile(file.soundBytes(number)));
    }
    return true;
}

void ExchangeFiles::writePicture(const IndexedImage& picture, const Palette& palette, const PageFile& file,
                                 int pointer) const
{
    writeFileAtomic(this->picture(), bmpFile(picture, palette));
    const std::int64_t start = file.offset(pointer);
    // A next chunk that starts before this one gives zero bytes instead of a negative length.
    const std::int64_t end = std::max(start, file.nextChunkOffset(pointer));
    // The length is also capped by the bytes left in the file, so a last chunk cannot read past
    // the end.
    const auto bytes = file.fromOffset(start).first(static_cast<std::size_t>(
        std::min<std::int64_t>(end - start, static_cast<std::int64_t>(file.fromOffset(start).size()))));
    writeFileAtomic(rawSprite(), bytes);
}

void ExchangeFiles::writeSound(std::span<const std::uint8_t> samples) const
{
    writeFileAtomic(sound(), wavFile(samples));
}

void ExchangeFiles::writeTransfer(const std::filesystem::path& gameFile, const std::string& itemText) const
{
    // Starting at 1 skips the item text's first character, and an empty text stays empty instead
    // of throwing.
    writeLinesAtomic(transfer(), {gameFile.string(), itemText.substr(std::min<std::size_t>(1, itemText.size()), 11)});
}

ImportSource readTransfer(const ExchangeFiles& files)
{
    return readTransferNote(files.transfer());
}

} // namespace wolf::page
