#pragma once

#include "chunktype.h"
#include "exchangefiles.h"
#include "pictureimport.h"

#include "common/bytes.h"
#include "common/palette.h"
#include "common/prompts.h"
#include "common/transfernote.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wolf::graph {

// What USE takes its bytes from besides the import: the text page, the
// palette in use, the import work file, and the graphics file named in errors.
struct UseSources {
    std::u16string_view textPage;
    const Palette& palette;
    std::filesystem::path importFile;
    std::filesystem::path graphFile;
};

// The chunk waiting for USE and where it came from: a file ("from file") or
// another instance ("from app", with the source chunk's list text). A
// picture waits matched to the palette; any other type in the import work
// file, the text page or the palette in use.
class PendingImport {
public:
    void clear() { *this = {}; }
    void fromFile(const std::filesystem::path& file);
    void fromApp(const ImportSource& source);
    // "from file" names no other instance's chunk, taken or not.
    void dropTransferLine() { transferLine_.clear(); }
    void setPicture(PictureImport picture) { picture_ = std::move(picture); }

    const std::optional<PictureImport>& picture() const { return picture_; }
    const std::string& name() const { return name_; }

    // The bytes USE stores in chunk `chunk` of this type: the picture in
    // planar layout, the text page, the palette in use, or else the import
    // work file.
    Bytes storedBytes(ChunkType type, int chunk, const UseSources& sources, Prompts& prompts) const;
    // The log line of USE: the chunk, its kind (from its list line) and the
    // source.
    std::string logEntry(int chunk, ChunkType type, const std::string& listLine) const;

private:
    std::optional<PictureImport> picture_;
    std::string name_;
    std::string transferLine_;
};

} // namespace wolf::graph
