/*
 * Tests the graphics check on VGAGRAPH, VGAHEAD and VGADICT files built from a small chunk list.
 * GraphicsSet encodes the chunks through GraphFixture and lets each case edit the encoded file or
 * its header. check() then builds the dictionary from the raw chunks and runs checkGraphics. The
 * cases compare either the whole finding text or only its start.
 */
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
    // The order fixes the indexes the cases use: chunk 3 is the picture, 4 the tiles, 5 the text
    // and 6 the demo.
    return {pictureTable({{8, 8}}), filled(20, 8),   filled(20, 9), filled(64, 30),
            filled(128, 5),         Bytes(300, 'a'), filled(50, 7)};
}

struct GraphicsSet {
    std::vector<Bytes> contents = chunks();
    // fixture must stay declared before graph and header, which are initialised from it. The
    // two-value initialisation in the chunk-count test sets contents and fixture, and leaves these
    // two members to copy from that fixture.
    GraphFixture fixture{contents};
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
        // Removes the 4 bytes at the start of chunk 4, which the tile-chunk case reports as a
        // length field. It then pulls every later header entry back by 4, so the offsets still
        // match the shortened file.
        graph.erase(graph.begin() + offset(4), graph.begin() + offset(4) + 4);
        for (int entry = 5; entry < static_cast<int>(header.size() / 3); ++entry) {
            setOffset(entry, offset(entry) - 4);
        }
    }

    void setLengthField(int chunk, std::uint32_t value)
    {
        // Overwrites the 4 bytes at the chunk's start in place, so the file's size and the offsets
        // stay unchanged.
        ByteWriter writer(graph);
        writer.putU32(offset(chunk), value);
        graph = writer.take();
    }

    std::string check(const std::string& extension = ".sdm") const
    {
        Bytes all;
        for (const Bytes& chunk : contents) {
            all.insert(all.end(), chunk.begin(), chunk.end());
        }
        // The dictionary is built from the raw chunk contents, so edits to graph or header never
        // change it.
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

// A header with more entries than the game's count: the SDL port quits, the
// DOS game reads the offsets it needs and never shows the rest.
TEST(GraphicsCheck, MoreChunksThanTheGameIsBuiltFor)
{
    std::vector<Bytes> contents = chunks();
    // Pads the list to 157 chunks with 20-byte filler, one more than the .wl1 game's 156, which
    // gives the SDL port an error and the DOS game a warning.
    contents.resize(157, Bytes(20, 'b'));
    GraphicsSet set{contents, GraphFixture{contents}};
    set.dropTileLengthField();
    EXPECT_EQ(set.check(".wl1"),
              "ERROR VGAHEAD.wl1: lists 157 chunks; the .wl1 game (version 1.4, and the SDL port built for it) is "
              "built for 156: the SDL port quits at start-up [sdl]\n"
              "WARNING VGAHEAD.wl1: lists 157 chunks; the .wl1 game (version 1.4, and the SDL port built for it) is "
              "built for 156: the DOS game never shows the chunks past them [dos]\n");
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
         "ERROR VGAHEAD.wl6: lists 7 chunks; the .wl6 game (version 1.4, and the SDL port built for it) is built for "
         "149: the SDL port quits at start-up [sdl]\n"
         "ERROR VGAHEAD.wl6: lists 7 chunks; the .wl6 game (version 1.4, and the SDL port built for it) is built for "
         "149: the DOS game takes the missing offsets from memory and loads garbage for chunk 7 on [dos]\n"},
        {"picture shorter than its size",
         [](GraphicsSet& s) {
             s.dropTileLengthField();
             s.setLengthField(3, 40);
         },
         ".sdm",
         "ERROR VGAGRAPH.sdm, chunk 3: holds 40 bytes by its length field, less than its 8 x 8 picture; the SDL port "
         "writes past its buffer at start-up and the DOS game draws garbage [dos, sdl]\n"},
        {"graphics file cut short",
         [](GraphicsSet& s) {
             s.dropTileLengthField();
             // Cutting the file one byte short of chunk 6's start leaves chunk 5 ending past the
             // file's end.
             s.graph.resize(s.offset(6) - 1);
         },
         ".sdm", "ERROR VGAHEAD.sdm: chunk 5 ends at "},
        {"decoded size disagrees",
         [](GraphicsSet& s) {
             s.dropTileLengthField();
             // 336 disagrees with the size the text chunk actually decodes to, so the check
             // reports the mismatch.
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
        // Only the start of the text is compared, so the expected finding must be the first one
        // reported, and any text after it is ignored.
        EXPECT_EQ(found.substr(0, std::string(c.expected).size()), c.expected) << c.name << "\n" << found;
    }
}

} // namespace
} // namespace wolf::check
