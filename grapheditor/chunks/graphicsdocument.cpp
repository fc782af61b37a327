#include "graphicsdocument.h"

#include "common/files.h"

namespace wolf::graph {

GraphicsDocument::GraphicsDocument(GraphWorkFiles workFiles, std::filesystem::path dictionary)
    : workFiles_(std::move(workFiles))
    , dictionary_(std::move(dictionary))
{
}

void GraphicsDocument::rebuild(const RebuildProgress& progress)
{
    GraphicsFile file = GraphicsFile::read(workFiles_.graphCopy(), workFiles_.headerCopy());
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
    workFiles_.writeDecodeFile(decoded);
    return decoded;
}

bool GraphicsDocument::store(int chunk, std::span<const std::uint8_t> data, bool newEndscreen, Prompts& prompts)
{
    writeFileAtomic(workFiles_.importFile(), data);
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
    writeFileAtomic(workFiles_.importFile(), data);
    const auto files = storeChunk(widened, catalog_->pictures(), codes_, afterChunk + 1, data, newEndscreen, prompts);
    if (!files) {
        return false;
    }
    commit(*files);
    return true;
}

void GraphicsDocument::rearrange()
{
    if (const auto files = rearrangeChunks(*file_, *catalog_)) {
        commit(*files);
    }
}

void GraphicsDocument::commit(const RewrittenFiles& files)
{
    workFiles_.commit(files);
    rebuild();
}

} // namespace wolf::graph
