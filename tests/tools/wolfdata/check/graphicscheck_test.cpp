#include "checkfixtures.h"

#include "tools/wolfdata/check/checks.h"

#include "grapheditor/graphfixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace wolf::check {
namespace {

using graph::test::filled;
using graph::test::GraphFixture;
using graph::test::pictureTable;
using test::joinedLines;
using test::makeSet;

// Picture table, two fonts, one 8 × 8 picture, the tile chunk (chunk 4 =
// 3 + 1 picture), a text and a demo.
std::vector<Bytes> chunks()
{
    return {pictureTable({{8, 8}}), filled(20, 8),   filled(20, 9), filled(64, 30),
            filled(128, 5),         Bytes(300, 'a'), filled(50, 7)};
}

struct GraphicsSet {
    GraphFixture fixture{chunks()};
    Bytes graph = fixture.graph;
    Bytes header = fixture.header;

    std::uint32_t offset(int chunk) const
    {
        const std::size_t at = 3 * static_cast<std::size_t>(chunk);
        return header[at] | header[at + 1] << 8 | header[at + 2] << 16;
    }

    void setOffset(int chunk, std::uint32_t value)
    {
        for (int i = 0; i < 3; ++i) {
            header[3 * static_cast<std::size_t>(chunk) + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(value >> (8 * i));
        }
    }

    // Stores the tile chunk the game's way: without its length field.
    void dropTileLengthField()
    {
        graph.erase(graph.begin() + offset(4), graph.begin() + offset(4) + 4);
        setOffset(5, offset(5) - 4);
        setOffset(6, offset(6) - 4);
        setOffset(7, offset(7) - 4);
    }

    void setLengthField(int chunk, std::uint32_t value)
    {
        ByteWriter writer(graph);
        writer.putU32(offset(chunk), value);
        graph = writer.take();
    }

    std::string check(const std::string& extension = ".sdm") const
    {
        Bytes all;
        for (const Bytes& chunk : chunks()) {
            all.insert(all.end(), chunk.begin(), chunk.end());
        }
        const Bytes dictionary = graph::buildDictionary(all);
        Findings findings;
        checkGraphics(makeSet(extension, {{GameFileKind::Vgagraph, graph},
                                          {GameFileKind::Vgahead, header},
                                          {GameFileKind::Vgadict, dictionary}}),
                      findings);
        return joinedLines(findings.all());
    }
};

TEST(GraphicsCheck, WellFormedGraphicsAreSilent)
{
    GraphicsSet set;
    set.dropTileLengthField();
    EXPECT_EQ(set.check(), "");
}

TEST(GraphicsCheck, EachEngineFaultIsReported)
{
    const struct {
        const char* name;
        std::function<void(GraphicsSet&)> change;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"tile chunk with a length field", [](GraphicsSet&) {}, ".sdm",
         "ERROR VGAGRAPH.sdm, chunk 4 (8x8 tiles): starts with a length field (128); the game reads none there and "
         "shows garbled tiles [dos, sdl]\n"},
        {"chunk count of another game", [](GraphicsSet& s) { s.dropTileLengthField(); }, ".wl6",
         "WARNING VGAHEAD.wl6: lists 7 chunks; the .wl6 game (version 1.4, and the SDL port built for it) expects "
         "149 [dos, sdl]\n"},
        {"decoded size disagrees",
         [](GraphicsSet& s) {
             s.dropTileLengthField();
             s.setLengthField(5, 336);
         },
         ".sdm", "ERROR VGAGRAPH.sdm, chunk 5: decodes to "},
        {"length field no chunk can hold",
         [](GraphicsSet& s) {
             s.dropTileLengthField();
             s.setLengthField(5, 0);
         },
         ".sdm", "ERROR VGAGRAPH.sdm, chunk 5: has the length field 0, which "},
        {"offsets going backwards", [](GraphicsSet& s) { s.setOffset(2, 1); }, ".sdm",
         "ERROR VGAHEAD.sdm: chunk 2 starts at 1, before chunk 1"},
    };
    for (const auto& c : cases) {
        GraphicsSet set;
        c.change(set);
        const std::string found = set.check(c.extension);
        EXPECT_EQ(found.substr(0, std::string(c.expected).size()), c.expected) << c.name << "\n" << found;
    }
}

} // namespace
} // namespace wolf::check
