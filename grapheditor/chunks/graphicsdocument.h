#pragma once

#include "chunkcatalog.h"
#include "common/prompts.h"
#include "graphicsfile.h"
#include "graphworkfiles.h"

#include "grapheditor/codec/codetable.h"
#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmantree.h"

#include "common/bytes.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace wolf::graph {

// An opened graphics file as the editor works on it: the work copies, the
// dictionary read from the game folder, and the tables of the latest
// rebuild. Every change rewrites the work copies and is followed by a
// rebuild, as the window's commands do it.
class GraphicsDocument {
public:
    GraphicsDocument(GraphWorkFiles workFiles, std::filesystem::path dictionary);

    // Rereads the work copies and the dictionary (a dictionary file of 3
    // bytes or less keeps the tree in use) and refills every table.
    void rebuild(const RebuildProgress& progress = {});

    const GraphWorkFiles& workFiles() const { return workFiles_; }
    const GraphicsFile& file() const { return *file_; }
    const ChunkCatalog& catalog() const { return *catalog_; }
    // The picture table Store chunk writes back; the window changes an entry
    // with a picture import and appends one for a new picture.
    std::vector<PictureSize>& pictures() { return catalog_->pictures(); }
    const HuffmanTree& tree() const { return *tree_; }
    const CodeTable& codes() const { return codes_; }

    // Decodes chunk k and leaves the bytes in the decode file too.
    Bytes decode(int chunk) const;

    // Stores `data` into chunk k through the import file; false when a
    // question was answered No (nothing changed then).
    bool store(int chunk, std::span<const std::uint8_t> data, bool newEndscreen, Prompts& prompts);

    // Add new item: inserts an empty chunk after `afterChunk` and stores
    // `data` there.
    bool add(int afterChunk, std::span<const std::uint8_t> data, bool newEndscreen, Prompts& prompts);

    // Groups the chunks after the pictures by category.
    void rearrange();

private:
    void commit(const RewrittenFiles& files);

    GraphWorkFiles workFiles_;
    std::filesystem::path dictionary_;
    std::optional<HuffmanTree> tree_;
    std::unique_ptr<HuffmanDecoder> decoder_;
    CodeTable codes_;
    std::optional<GraphicsFile> file_;
    std::optional<ChunkCatalog> catalog_;
};

} // namespace wolf::graph
