/*
 * Writes and checks the exchange files named by ExchangeFiles through the atomic file helpers; the
 * signal file counts by its presence alone, even when empty.
 */
#include "exchangefiles.h"

#include "bmpexport.h"

#include "common/files.h"

namespace wolf::graph {

void ExchangeFiles::writePicture(const IndexedImage& picture, const Palette& palette) const
{
    writeFileAtomic(this->picture(), pictureToBmp(picture, palette));
}

void ExchangeFiles::writeDemo(const std::filesystem::path& decoded) const
{
    copyFileAtomic(decoded, demo());
}

void ExchangeFiles::writeTransfer(const std::filesystem::path& graphFile, const std::string& listLine) const
{
    // A list line of one character or none gives an empty second line; substr stops at the line's
    // end when it is shorter than 15.
    writeLinesAtomic(transfer(), {folderOf(graphFile).string(), listLine.size() > 1 ? listLine.substr(1, 14) : ""});
}

void ExchangeFiles::announceStart(const std::filesystem::path& settingsFile) const
{
    writeFileAtomic(signal(), fileExists(settingsFile) ? readFile(settingsFile) : Bytes{});
}

void ExchangeFiles::endAnnouncement() const
{
    removeFileQuietly(signal());
}

bool ExchangeFiles::startAnnounced() const
{
    return fileExists(signal());
}

} // namespace wolf::graph
