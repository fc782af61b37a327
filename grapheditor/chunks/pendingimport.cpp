/*
 * Records where the waiting import came from, and turns it into the bytes and the log line of USE.
 * fromFile and fromApp set the name, and fromApp also sets the transfer line that logEntry puts
 * before the name.
 */
#include "pendingimport.h"

#include "palettechunk.h"
#include "textchunk.h"

#include "common/files.h"
#include "common/numbertext.h"

#include <algorithm>

namespace wolf::graph {

void PendingImport::fromFile(const std::filesystem::path& file)
{
    // Only the name changes, so a transfer line set earlier stays until dropTransferLine or clear.
    name_ = file.string();
}

void PendingImport::fromApp(const ImportSource& source)
{
    name_ = source.file;
    transferLine_ = source.item;
}

Bytes PendingImport::storedBytes(ChunkType type, int chunk, const UseSources& sources, Prompts& prompts) const
{
    switch (type) {
    case ChunkType::Picture:
        // value() throws std::bad_optional_access when no picture was set, so setPicture must come
        // before USE of a picture chunk.
        return writePictureImport(picture_.value(), prompts);
    case ChunkType::Text:
        return storedText(sources.textPage, sources.graphFile, chunk);
    case ChunkType::Palette:
        return paletteToChunk(sources.palette);
    default:
        return readFile(sources.importFile);
    }
}

std::string PendingImport::logEntry(int chunk, ChunkType type, const std::string& listLine) const
{
    // min keeps substr from throwing: a list line of 5 characters or fewer gives an empty kind,
    // and a longer one gives at most 9 characters from position 5.
    const std::string kind =
        type == ChunkType::Demo ? "Demo     " : listLine.substr(std::min<std::size_t>(5, listLine.size()), 9);
    return rightAlignedLast(chunk, 6) + " " + kind + "{" + transferLine_ + name_;
}

} // namespace wolf::graph
