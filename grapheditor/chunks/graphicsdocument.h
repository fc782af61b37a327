#pragma once

#include "chunkcatalog.h"
#include "chunkstore.h"
#include "graphicsfile.h"

#include "grapheditor/codec/codetable.h"
#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmantree.h"

#include "common/bytes.h"
#include "common/filedocument.h"
#include "common/image.h"
#include "common/workfiles.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace wolf {
class Clock;
}

namespace wolf::graph {

// An opened graphics file as the editor works on it: the work copies
// "vghed" + n and "vggrf" + n with their undo point ("vgh" + n, "vgg" + n), the
// dictionary read from the game folder, the tables of the latest rebuild, the
// change count, save with backup and restore. Every change sets the undo
// point, rewrites the work copies and is followed by a rebuild. File problems
// throw FileError; a question answered No gives Outcome::Declined (or false).
class GraphicsDocument {
public:
    GraphicsDocument(std::filesystem::path workFolder, const Clock& clock);

    // Work copy 0 is the header, 1 the graphics file (the order they are saved in).
    static WorkCopyNames workCopyNames();
    // Deletes the start-up leftovers "pichead" and "vswphead".
    static void removeStartupLeftovers(const std::filesystem::path& workFolder);
    // `VGAHEAD` and `VGADICT` beside a `VGAGRAPH`: same folder and extension.
    static std::filesystem::path headerFor(const std::filesystem::path& graphFile);
    static std::filesystem::path dictionaryFor(const std::filesystem::path& graphFile);

    // Takes the work copies, copies `VGAHEAD` and `VGAGRAPH` in and rebuilds.
    // Files that cannot be read throw FileError before anything changes.
    void open(const std::filesystem::path& graphFile, const std::filesystem::path& dictionary,
              const RebuildProgress& progress = {});
    bool isOpen() const { return file_.has_value(); }

    // Rereads the work copies and the dictionary (a dictionary file of 3
    // bytes or less keeps the tree in use) and refills every table.
    void rebuild(const RebuildProgress& progress = {});

    std::filesystem::path headerCopy() const { return files_.workCopies().copy(0); }
    std::filesystem::path graphCopy() const { return files_.workCopies().copy(1); }
    // The latest decoded chunk: the instance's own, and the copy handed to
    // other instances.
    std::filesystem::path decodeFile() const { return files_.workCopies().privateFile(workfile::graphDecode); }
    std::filesystem::path exchangeDecodeFile() const { return files_.workCopies().file(workfile::graphExchangeDecode); }
    std::filesystem::path importFile() const { return files_.workCopies().privateFile(workfile::graphImport); }
    std::filesystem::path pictureTableFile() const
    {
        return files_.workCopies().privateFile(workfile::graphPictureTable);
    }
    const std::filesystem::path& gameGraph() const { return gameGraph_; }
    const std::filesystem::path& gameHeader() const { return gameHeader_; }

    const GraphicsFile& file() const { return *file_; }
    const ChunkCatalog& catalog() const { return *catalog_; }
    const HuffmanTree& tree() const { return *tree_; }
    const CodeTable& codes() const { return codes_; }

    int changeCount() const { return files_.changeCount(); }
    bool canUndo() const { return files_.canUndo(); }
    // VGAHEAD and VGAGRAPH as edited, saved or not ("Test in game").
    std::vector<GameFileContents> currentFiles() const { return files_.currentFiles(); }

    // Decodes chunk k and leaves the bytes in both decode files too.
    Bytes decode(int chunk) const;

    // Stores `data` into chunk k through the import file; a picture's new
    // size goes into the picture table with it. False when a question was
    // answered No: nothing changed then, the picture table neither.
    [[nodiscard]] bool store(int chunk, std::span<const std::uint8_t> data, std::optional<PictureSize> size,
                             Prompts& prompts);

    // Add new item: inserts an empty chunk after `afterChunk` and stores
    // `data` there; a new picture's size is appended to the picture table.
    [[nodiscard]] bool add(int afterChunk, std::span<const std::uint8_t> data, std::optional<PictureSize> newPicture,
                           bool newEndscreen, Prompts& prompts);

    // Groups the chunks after the pictures by category, as part of the
    // latest change (the Add it follows): one UNDO takes both back.
    void rearrange();

    // Puts the work copies back as they were before the latest change.
    void undo();

    Outcome save(Prompts& prompts);
    // Copies the backups over the game files and these over the work copies;
    // the change count stays, the undo point goes.
    Outcome restore(Prompts& prompts);

    // Insert palette: stores `swatched` (the picture with the swatch of all
    // indices) into chunk k, offers to save it to the game for a capture of
    // the game's palette, then puts the game files back byte for byte as they
    // were before, from a copy of its own whatever the backup answers were,
    // and the work copies as they were before the swatch.
    Outcome insertPalette(int chunk, const IndexedImage& swatched, Prompts& prompts);

    ToolLog& log() { return files_.log(); }

    // Deletes the work copies and every work file of this editor.
    void close();

private:
    using Step = FileDocument::Step;
    void commit(const RewrittenFiles& files, Step step = Step::New);

    FileDocument files_;
    std::filesystem::path gameGraph_;
    std::filesystem::path gameHeader_;
    std::filesystem::path dictionary_;
    std::optional<HuffmanTree> tree_;
    std::unique_ptr<HuffmanDecoder> decoder_;
    CodeTable codes_;
    std::optional<GraphicsFile> file_;
    std::optional<ChunkCatalog> catalog_;
};

} // namespace wolf::graph
