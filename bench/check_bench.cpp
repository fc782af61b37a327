/*
 * Measures checking a game folder against the cost of only reading and decoding it.
 * BM_DecodeFolder reads the game sets and then works on the first set. It expands every level's
 * three map planes, Huffman-decodes every graphics chunk whose span is at least 4, decodes every
 * used sprite and builds the audio chunk table. BM_CheckFolder runs the full check for both
 * engines on the same folder, which comes from benchGame.
 */
#include "bench/benchgame.h"
#include "tools/wolfdata/check/gamecheck.h"
#include "tools/wolfdata/check/planeexpansion.h"

#include "audioeditor/chunktable.h"
#include "grapheditor/chunks/graphicsfile.h"
#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmantree.h"
#include "mapeditor/mapfile/levelheader.h"
#include "pageeditor/pagefile/pagefile.h"
#include "pageeditor/pagefile/spritecodec.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace wolf;
using check::GameFileKind;

const std::filesystem::path& folder()
{
    return bench::benchGame().folder;
}

const Bytes& data(const check::GameSet& set, GameFileKind kind)
{
    // Dereferences the set's file of the given kind directly, so every kind asked for must be
    // present in the set.
    return set.file(kind)->data;
}

std::size_t decodeMaps(const check::GameSet& set)
{
    std::size_t words = 0;
    const ByteReader head(data(set, GameFileKind::Maphead), "MAPHEAD");
    const ByteReader map(data(set, GameFileKind::Gamemaps), "GAMEMAPS");
    // Level offsets are 4-byte entries after the leading word; for example, entry 3 lies at byte
    // 14.
    for (std::size_t pos = 2; pos + 4 <= head.size(); pos += 4) {
        // Entries of zero or less are skipped.
        if (head.i32(pos) <= 0) {
            continue;
        }
        const auto header = maps::LevelHeader::read(map, static_cast<std::size_t>(head.i32(pos)));
        for (std::size_t p = 0; p < 3; ++p) {
            const auto stored = map.slice(static_cast<std::size_t>(header.planeOffset[p]), header.planeLength[p]);
            // Each plane is expanded to 64 × 64 = 4096 words. The counts are summed so that the
            // result is used.
            words += check::expandGamemapsPlane(stored, head.u16(0), 64 * 64).words.size();
        }
    }
    return words;
}

std::size_t decodeGraphics(const check::GameSet& set)
{
    const graph::HuffmanTree tree = graph::HuffmanTree::fromBytes(data(set, GameFileKind::Vgadict), "VGADICT");
    const graph::GraphicsFile file(data(set, GameFileKind::Vgagraph), data(set, GameFileKind::Vgahead), "VGAGRAPH",
                                   "VGAHEAD");
    const graph::HuffmanDecoder decoder(tree);
    std::size_t bytes = 0;
    for (int chunk = 0; chunk < file.chunkCount(); ++chunk) {
        // Chunks whose span is under 4 are not decoded.
        if (file.span(chunk) >= 4) {
            bytes += decoder.decode(file.chunkBits(chunk)).size();
        }
    }
    return bytes;
}

std::size_t decodePages(const check::GameSet& set)
{
    const page::PageFile file = page::readPageFile(data(set, GameFileKind::Vswap), "VSWAP");
    std::size_t sprites = 0;
    // Sprites are the pointers from firstSprite up to, but not including, firstSound. Unused
    // pointers are skipped, and each sprite that decodes counts as one.
    for (int pointer = file.firstSprite; pointer < file.firstSound; ++pointer) {
        if (file.isUsed(pointer)) {
            sprites += page::decodeSprite(file.chunk(pointer), file.side, {}, "VSWAP").has_value() ? 1 : 0;
        }
    }
    return sprites;
}

// Reading the folder's files and decoding every map plane, graphics chunk and
// sprite once: the floor under checking the folder.
void BM_DecodeFolder(benchmark::State& state)
{
    for (auto _ : state) {
        const std::vector<check::GameSet> sets = check::readGameSets(folder());
        // Only the first set read is decoded.
        const check::GameSet& set = sets.front();
        const audio::ChunkTable audio(data(set, GameFileKind::Audiohed), data(set, GameFileKind::Audiot));
        // Summing the results and passing the sum to DoNotOptimize keeps all four pieces of work
        // in the timed loop.
        benchmark::DoNotOptimize(decodeMaps(set) + decodeGraphics(set) + decodePages(set) + audio.audioSize());
    }
    state.SetLabel(folder().string());
}
BENCHMARK(BM_DecodeFolder)->Unit(benchmark::kMillisecond);

// `wolfdata check` on the same folder; the goal is less than 5 × the above.
void BM_CheckFolder(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(check::checkFolder(folder(), check::bothEngines).findings.size());
    }
    state.SetLabel(folder().string());
}
BENCHMARK(BM_CheckFolder)->Unit(benchmark::kMillisecond);

} // namespace
