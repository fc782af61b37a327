#include "graphicsdocument.h"

#include "pictureimport.h"
#include "planarpicture.h"

#include "common/backup.h"
#include "common/files.h"
#include "common/gamesave.h"

namespace wolf::graph {

GraphicsDocument::GraphicsDocument(std::filesystem::path workFolder, const Clock& clock)
    : workCopies_(workFolder, workCopyNames())
    , log_(workFolder / "vgalog.txt", clock)
{
}

WorkCopyNames GraphicsDocument::workCopyNames()
{
    // The undo copies, the import file and the picture table are the
    // instance's own: a second instance must not overwrite them. The decode
    // file, "vga.bmp", "vga.dem" and "trens.txt" pass between instances.
    return {{{"vghed", "vgh", true, true}, {"vggrf", "vgg", true, true}},
            "vgany",
            {"vgexp", "vga.bmp", "vga.dem", "trens.txt", "grimbol.bmp", "grimbol.wav"},
            {"vginn", "vgpic"}};
}

void GraphicsDocument::removeStartupLeftovers(const std::filesystem::path& workFolder)
{
    removeFileQuietly(workFolder / "pichead");
    removeFileQuietly(workFolder / "vswphead");
}

std::filesystem::path GraphicsDocument::headerFor(const std::filesystem::path& graphFile)
{
    return resolveCaseInsensitive(folderOf(graphFile), "VGAHEAD" + extensionOf(graphFile));
}

std::filesystem::path GraphicsDocument::dictionaryFor(const std::filesystem::path& graphFile)
{
    return resolveCaseInsensitive(folderOf(graphFile), "VGADICT" + extensionOf(graphFile));
}

void GraphicsDocument::open(const std::filesystem::path& graphFile, const std::filesystem::path& dictionary,
                            const RebuildProgress& progress)
{
    const std::filesystem::path header = headerFor(graphFile);
    // The new files are read and checked before the open one is given up: a
    // missing header, a damaged dictionary or offsets past the end leave the
    // open file as it was.
    {
        const GraphicsFile file = GraphicsFile::read(graphFile, header);
        const HuffmanTree tree = HuffmanTree::readFile(dictionary);
        const HuffmanDecoder decoder(tree);
        (void)ChunkCatalog::build(file, decoder);
    }
    workCopies_.claim();
    workCopies_.copyIn({header, graphFile});
    gameGraph_ = graphFile;
    gameHeader_ = header;
    dictionary_ = dictionary;
    tree_.reset();
    rebuild(progress);
    changeCount_ = 0;
    undoAvailable_ = false;
    log_.startRun(gameGraph_);
}

void GraphicsDocument::rebuild(const RebuildProgress& progress)
{
    GraphicsFile file = GraphicsFile::read(graphCopy(), headerCopy());
    HuffmanTree tree = HuffmanTree::readFile(dictionary_, tree_ ? &*tree_ : nullptr);
    auto decoder = std::make_unique<HuffmanDecoder>(tree);
    ChunkCatalog catalog = ChunkCatalog::build(file, *decoder, progress);
    // Only a complete rebuild replaces the tables.
    file_.emplace(std::move(file));
    tree_.emplace(std::move(tree));
    decoder_ = std::move(decoder);
    codes_ = CodeTable(*tree_);
    catalog_.emplace(std::move(catalog));
}

Bytes GraphicsDocument::decode(int chunk) const
{
    Bytes decoded = decoder_->decode(catalog_->chunkBits(*file_, chunk));
    writeFileAtomic(decodeFile(), decoded);
    return decoded;
}

bool GraphicsDocument::store(int chunk, std::span<const std::uint8_t> data, bool newEndscreen, Prompts& prompts)
{
    writeFileAtomic(importFile(), data);
    const auto files =
        storeChunk(*file_, catalog_->pictures(), codes_, chunk, data, newEndscreen, prompts, catalog_->tiles());
    if (!files) {
        return false;
    }
    commit(*files);
    return true;
}

bool GraphicsDocument::add(int afterChunk, std::span<const std::uint8_t> data, bool newEndscreen, Prompts& prompts)
{
    GraphicsFile widened = *file_;
    widened.insertEmptyChunkAfter(afterChunk);
    writeFileAtomic(importFile(), data);
    const auto files = storeChunk(widened, catalog_->pictures(), codes_, afterChunk + 1, data, newEndscreen, prompts);
    if (!files) {
        return false;
    }
    commit(*files);
    return true;
}

void GraphicsDocument::rearrange()
{
    // Offered right after an Add, it belongs to that change: the undo point
    // stays before the Add, so one UNDO takes both back.
    if (const auto files = rearrangeChunks(*file_, *catalog_)) {
        commit(*files, Step::JoinLatest);
    }
}

void GraphicsDocument::commit(const RewrittenFiles& files, Step step)
{
    const bool newStep = step == Step::New || !undoAvailable_;
    if (newStep) {
        workCopies_.setUndoPoint();
    }
    if (!files.pictureTable.empty()) {
        writeFileAtomic(pictureTableFile(), files.pictureTable);
    }
    workCopies_.commit({files.header, files.graph});
    undoAvailable_ = true;
    if (newStep) {
        ++changeCount_;
    }
    rebuild();
}

void GraphicsDocument::undo()
{
    workCopies_.undo();
    undoAvailable_ = false;
    // The count says whether the work copy differs from the game files: an
    // undo point from before a save makes them differ again.
    changeCount_ = changeCount_ > 0 ? changeCount_ - 1 : 1;
    log_.append("   Change Undone");
    rebuild();
}

namespace {

const SaveTexts saveTexts{"Save VGA files?", " with backup ", " overwriting old"};

} // namespace

Outcome GraphicsDocument::save(Prompts& prompts)
{
    const auto note = saveToGame(prompts, saveTexts, gameGraph_,
                                 {{gameHeader_, workCopies_.read(0)}, {gameGraph_, workCopies_.read(1)}});
    if (!note) {
        return Outcome::Declined;
    }
    changeCount_ = 0;
    log_.append("   " + gameGraph_.filename().string() + " Saved" + *note);
    prompts.tell(MessageKind::Information, "File saved.");
    return Outcome::Done;
}

Outcome GraphicsDocument::restore(Prompts& prompts)
{
    const auto note = restoreGame(prompts, {gameHeader_, gameGraph_});
    if (!note) {
        return Outcome::Declined;
    }
    workCopies_.copyIn({gameHeader_, gameGraph_});
    workCopies_.dropUndo();
    undoAvailable_ = false;
    rebuild();
    log_.append("   " + gameGraph_.filename().string() + " Restored from backup" + *note);
    prompts.tell(MessageKind::Information, "File restored.");
    return Outcome::Done;
}

Outcome GraphicsDocument::insertPalette(int chunk, const IndexedImage& swatched, Prompts& prompts)
{
    // The game files as they are now: what the capture is undone to, even
    // when no backup was made or an older backup lies beside them.
    const std::vector<FileContents> gameBefore{{gameHeader_, readFile(gameHeader_)},
                                               {gameGraph_, readFile(gameGraph_)}};
    const int countBefore = changeCount_;
    if (!store(chunk, pictureToPlanar(swatched), false, prompts)) {
        return Outcome::Declined;
    }
    const auto saved = saveToGame(prompts, saveTexts, gameGraph_,
                                  {{gameHeader_, workCopies_.read(0)}, {gameGraph_, workCopies_.read(1)}});
    // Declined, nothing reached the game: there is nothing to restore and no
    // backup to ask about, only the swatch to take out of the work copies.
    std::string note;
    if (saved) {
        log_.append("   " + gameGraph_.filename().string() + " Saved" + *saved);
        prompts.tell(MessageKind::Information, paletteCaptureMessage);
        writeFilesAtomic(gameBefore);
        if (hasBackup(gameGraph_) && prompts.ask(MessageKind::Confirmation, "Delete backup?")) {
            deleteBackups({gameHeader_, gameGraph_});
            note = " (deleted)";
        }
    }
    workCopies_.undo();
    undoAvailable_ = false;
    changeCount_ = countBefore;
    rebuild();
    if (saved) {
        log_.append("   " + gameGraph_.filename().string() + " Restored from backup" + note);
        prompts.tell(MessageKind::Information, "File restored.");
    }
    return Outcome::Done;
}

void GraphicsDocument::close()
{
    workCopies_.removeAll();
}

} // namespace wolf::graph
