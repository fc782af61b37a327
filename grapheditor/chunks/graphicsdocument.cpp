#include "graphicsdocument.h"

#include "pictureimport.h"
#include "planarpicture.h"

#include "common/backup.h"
#include "common/files.h"
#include "common/gamesave.h"
#include "common/workfiles.h"

namespace wolf::graph {

GraphicsDocument::GraphicsDocument(std::filesystem::path workFolder, const Clock& clock)
    : files_(workFolder, workCopyNames(), workfile::graphLog, clock)
{
}

WorkCopyNames GraphicsDocument::workCopyNames()
{
    // The decode file is kept twice: the instance's own for its exports, and
    // the shared one with "vga.bmp", "vga.dem" and "trens.txt" for "from app".
    using namespace workfile;
    return {.copies = {{.prefix = std::string(graphWorkHeader), .undo = std::string(graphUndoHeader)},
                       {.prefix = std::string(graphWorkGraph), .undo = std::string(graphUndoGraph)}},
            .privateFiles = {std::string(graphImport), std::string(graphPictureTable), std::string(graphDecode)},
            .exchangeFiles = {std::string(graphExchangeDecode), std::string(graphExchangePicture),
                              std::string(graphExchangeDemo), std::string(graphExchangeNote),
                              std::string(graphOldPicture), std::string(graphOldSound)},
            .marker = std::string(graphMarker)};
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
    files_.open({header, graphFile}, 1);
    gameGraph_ = graphFile;
    gameHeader_ = header;
    dictionary_ = dictionary;
    tree_.reset();
    rebuild(progress);
    files_.log().startRun(gameGraph_);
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
    writeFileAtomic(exchangeDecodeFile(), decoded);
    return decoded;
}

bool GraphicsDocument::store(int chunk, std::span<const std::uint8_t> data, std::optional<PictureSize> size,
                             Prompts& prompts)
{
    writeFileAtomic(importFile(), data);
    std::vector<PictureSize> pictures = catalog_->pictures();
    const int index = chunk - catalog_->firstPicture();
    if (size && index >= 0 && static_cast<std::size_t>(index) < pictures.size()) {
        pictures[static_cast<std::size_t>(index)] = *size;
    }
    const auto files = storeChunk(*file_, pictures, codes_, chunk, data, false, prompts, catalog_->tiles());
    if (!files) {
        return false;
    }
    commit(*files);
    return true;
}

bool GraphicsDocument::add(int afterChunk, std::span<const std::uint8_t> data, std::optional<PictureSize> newPicture,
                           bool newEndscreen, Prompts& prompts)
{
    GraphicsFile widened = *file_;
    widened.insertEmptyChunkAfter(afterChunk);
    writeFileAtomic(importFile(), data);
    std::vector<PictureSize> pictures = catalog_->pictures();
    if (newPicture) {
        pictures.push_back(*newPicture);
    }
    const auto files = storeChunk(widened, pictures, codes_, afterChunk + 1, data, newEndscreen, prompts);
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
    if (!files.pictureTable.empty()) {
        writeFileAtomic(pictureTableFile(), files.pictureTable);
    }
    files_.commit({files.header, files.graph}, step);
    rebuild();
}

void GraphicsDocument::undo()
{
    files_.undo("   Change Undone");
    rebuild();
}

namespace {

const SaveTexts saveTexts{"Save VGA files?", " with backup ", " overwriting old"};

} // namespace

Outcome GraphicsDocument::save(Prompts& prompts)
{
    if (files_.save(prompts, saveTexts) == Outcome::Declined) {
        return Outcome::Declined;
    }
    prompts.tell(MessageKind::Information, "File saved.");
    return Outcome::Done;
}

Outcome GraphicsDocument::restore(Prompts& prompts)
{
    if (files_.restore(prompts) == Outcome::Declined) {
        return Outcome::Declined;
    }
    rebuild();
    prompts.tell(MessageKind::Information, "File restored.");
    return Outcome::Done;
}

Outcome GraphicsDocument::insertPalette(int chunk, const IndexedImage& swatched, Prompts& prompts)
{
    // The game files as they are now: what the capture is undone to, even
    // when no backup was made or an older backup lies beside them.
    const std::vector<FileContents> gameBefore{{gameHeader_, readFile(gameHeader_)},
                                               {gameGraph_, readFile(gameGraph_)}};
    const int countBefore = files_.changeCount();
    if (!store(chunk, pictureToPlanar(swatched), std::nullopt, prompts)) {
        return Outcome::Declined;
    }
    // Declined, nothing reached the game: there is nothing to restore and no
    // backup to ask about, only the swatch to take out of the work copies.
    std::string note;
    const bool saved = files_.save(prompts, saveTexts) == Outcome::Done;
    if (saved) {
        prompts.tell(MessageKind::Information, paletteCaptureMessage);
        writeFilesAtomic(gameBefore);
        if (hasBackup(gameGraph_) && prompts.ask(MessageKind::Confirmation, "Delete backup?")) {
            deleteBackups({gameHeader_, gameGraph_});
            note = " (deleted)";
        }
    }
    files_.takeBack(countBefore);
    rebuild();
    if (saved) {
        files_.log().append("   " + gameGraph_.filename().string() + " Restored from backup" + note);
        prompts.tell(MessageKind::Information, "File restored.");
    }
    return Outcome::Done;
}

void GraphicsDocument::close()
{
    files_.close();
}

} // namespace wolf::graph
