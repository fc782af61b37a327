/*
 * Exercises the Huffman codec against hand-built dictionaries: loading and validating the tree,
 * deriving each byte's code, encoding, and decoding under the game's stopping rule. Dictionaries
 * are raw bytes with 4 bytes per node, so damaged ones can be written directly. The decoder is
 * compared with test::referenceDecode on fixed and random streams, including negative lengths and
 * spans that run past the stream. Encoded chunks are a four-byte length followed by the code bits,
 * which is the layout decode reads.
 */
#include "graphfixture.h"
#include "huffmanreference.h"
#include "support/tempfolder.h"

#include "grapheditor/codec/codetable.h"
#include "grapheditor/codec/huffmanbuilder.h"
#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmanencoder.h"

#include "common/error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace wolf::graph {
namespace {

void setNode(Bytes& dictionary, int node, std::uint16_t first, std::uint16_t second)
{
    // Node k fills bytes 4k to 4k+3, each child a little-endian 16-bit value: below 256 it is a
    // leaf byte, and 256 plus n names node n.
    const auto at = static_cast<std::size_t>(4 * node);
    dictionary[at] = static_cast<std::uint8_t>(first);
    dictionary[at + 1] = static_cast<std::uint8_t>(first >> 8);
    dictionary[at + 2] = static_cast<std::uint8_t>(second);
    dictionary[at + 3] = static_cast<std::uint8_t>(second >> 8);
}

// A lopsided tree: byte 0 has the all-zero code of length 1 … values along a
// chain, so codes of many lengths occur.
Bytes chainDictionary()
{
    // 256 nodes of 4 bytes; node 255 stays zero and is never reached from the root.
    Bytes dictionary(1024, 0);
    // Node 254 (root) → leaf 0 on a 0 bit, node 253 on a 1 bit; node k → leaf
    // (254 − k) and node k − 1; node 0 ends with two leaves.
    for (int k = 254; k >= 1; --k) {
        // Byte b below 255 thus gets b one-bits and then a zero, a code of length b + 1.
        setNode(dictionary, k, static_cast<std::uint16_t>(254 - k), static_cast<std::uint16_t>(256 + k - 1));
    }
    // After 254 one-bits, node 0 gives byte 254 on a 0 bit and byte 255 on a 1 bit, both with
    // 255-bit codes.
    setNode(dictionary, 0, 254, 255);
    return dictionary;
}

ChunkBits bits(const Bytes& bytes, std::int64_t span, std::int32_t length)
{
    return ChunkBits{bytes, span, length, "VGAGRAPH.TST"};
}

TEST(HuffmanDictionary, RejectsDamagedDictionaries)
{
    Bytes loop = buildDictionary({});
    setNode(loop, 10, 256 + 254, 3); // back to the root
    Bytes outside(255 * 4, 0);
    setNode(outside, 254, 256 + 255, 1); // node 255 is not in a 255-node file
    const struct {
        const char* name;
        Bytes dictionary;
        const char* reason;
    } cases[] = {
        {"too many nodes", Bytes(1028, 0), "257 nodes"},
        {"no root", Bytes(254 * 4, 0), "root node 254 is missing"},
        {"child outside", outside, "points to node 255"},
        {"loop", loop, "reached twice"},
    };
    // Each case must throw a FileError whose reason contains the given text and whose path is the
    // name passed in.
    for (const auto& c : cases) {
        try {
            (void)HuffmanTree::fromBytes(c.dictionary, "VGADICT.TST");
            ADD_FAILURE() << c.name;
        } catch (const FileError& error) {
            EXPECT_NE(error.reason().find(c.reason), std::string::npos) << c.name << ": " << error.reason();
            EXPECT_EQ(error.path(), "VGADICT.TST");
        }
    }
}

TEST(HuffmanDictionary, TinyFileKeepsThePreviousTree)
{
    wolf::test::TempFolder folder;
    const auto full = folder.write("VGADICT.WL6", chainDictionary());
    const auto tiny = folder.write("VGADICT.SOD", Bytes{1, 2, 3});
    const HuffmanTree previous = HuffmanTree::readFile(full);
    // Given a previous tree, the 3-byte file yields that tree's nodes; without one, it throws.
    EXPECT_EQ(HuffmanTree::readFile(tiny, &previous).node(7).first, previous.node(7).first);
    EXPECT_THROW((void)HuffmanTree::readFile(tiny), FileError);
}

TEST(HuffmanCodes, FollowTheTreeFirstBitLowest)
{
    const CodeTable codes(HuffmanTree::fromBytes(chainDictionary(), "VGADICT.TST"));
    EXPECT_EQ(codes.length(0), 1);
    EXPECT_EQ(codes.code(0), 0u);
    EXPECT_EQ(codes.length(1), 2);
    EXPECT_EQ(codes.code(1), 0b01u); // 1 bit, then 0 bit
    EXPECT_EQ(codes.length(3), 4);
    // Byte 3 walks 1, 1, 1, 0, stored first bit lowest: bits 0 to 2 are set and bit 3 is clear,
    // giving 0b0111.
    EXPECT_EQ(codes.code(3), 0b0111u);
    EXPECT_EQ(codes.length(255), 255);
}

TEST(HuffmanCodes, ReportListsEveryByteTwiceAndIsStable)
{
    const CodeTable codes(HuffmanTree::fromBytes(buildDictionary(Bytes{5, 5, 5, 9}), "VGADICT.TST"));
    const auto report = codebitsReport(codes);
    // 2 heading lines, 256 lines by byte, 3 lines for the sorted heading, then 256 sorted lines.
    ASSERT_EQ(report.size(), 2u + 256 + 3 + 256);
    EXPECT_EQ(report[0], "Byte  Codebits");
    EXPECT_EQ(report[1], "");
    // A byte line puts the byte right-aligned in 4 columns, then 4 spaces, then the code length.
    EXPECT_EQ(report[2 + 5], "   5" + std::string(4, ' ') + std::to_string(codes.length(5)));
    EXPECT_EQ(report[258], "");
    EXPECT_EQ(report[259], " Sorted");
    EXPECT_EQ(report[260], "Bits Byte");
    const std::vector<std::string> sorted(report.begin() + 261, report.end());
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_EQ(std::set<std::string>(sorted.begin(), sorted.end()).size(), 256u);
    // Sorted lines begin with a 4-column bit count, so the first line has the fewest bits; byte 5,
    // three of the four sample bytes, gets that code.
    EXPECT_EQ(sorted.front().substr(4), "    5"); // the most frequent byte has the shortest code
    // A second report must match exactly, so ties in the sorted part come out the same every time.
    EXPECT_EQ(codebitsReport(codes), report);
}

TEST(HuffmanEncoder, RoundTripsEveryByteValue)
{
    Bytes input;
    for (int i = 0; i < 256; ++i) {
        input.push_back(static_cast<std::uint8_t>(i));
    }
    input.push_back(7); // an odd total of bits with this tree
    for (const Bytes& dictionary : {buildDictionary(Bytes(300, 42)), chainDictionary()}) {
        const HuffmanTree tree = HuffmanTree::fromBytes(dictionary, "VGADICT.TST");
        const CodeTable codes(tree);
        // The chain tree's longest codes exceed the encoder's limit, so only bytes 0 to 39 (codes
        // up to 40 bits) are kept for it. The built tree comes first in the loop and gets all 257
        // bytes.
        if (codes.length(255) > CodeTable::maxEncodableLength) {
            input.resize(40);
        }
        ByteWriter chunk;
        // The four-byte length field comes first, as in a stored chunk, and decode gets the whole
        // size as its span.
        chunk.u32(static_cast<std::uint32_t>(input.size()));
        chunk.append(huffmanEncode(codes, input));
        const Bytes stored = chunk.take();
        EXPECT_EQ(HuffmanDecoder(tree).decode(
                      bits(stored, static_cast<std::int64_t>(stored.size()), static_cast<std::int32_t>(input.size()))),
                  input);
    }
    const CodeTable codes(HuffmanTree::fromBytes(chainDictionary(), "VGADICT.TST"));
    // Empty input encodes to no bytes at all.
    EXPECT_TRUE(huffmanEncode(codes, {}).empty());
}

TEST(HuffmanEncoder, RefusesBytesWithoutACodeOrTooLong)
{
    Bytes dictionary(1024, 0);
    // Only root 254 is set: leaf 1 on a 0 bit, leaf 2 on a 1 bit.
    setNode(dictionary, 254, 1, 2); // a tree of two leaves
    const CodeTable small(HuffmanTree::fromBytes(dictionary, "VGADICT.TST"));
    // The bits 0, 1, 1, packed from bit 0 upward, make 0b110.
    EXPECT_EQ(huffmanEncode(small, Bytes{1, 2, 2}), Bytes{0b110});
    // Byte 3 has no leaf in this tree.
    EXPECT_THROW((void)huffmanEncode(small, Bytes{3}), FileError);
    const CodeTable deep(HuffmanTree::fromBytes(chainDictionary(), "VGADICT.TST"));
    // Byte 200's chain code is 201 bits long, over the encodable limit.
    EXPECT_THROW((void)huffmanEncode(deep, Bytes{200}), FileError);
}

TEST(HuffmanDecoder, StoppingRule)
{
    // With the chain tree byte 0 is a single 0 bit: zero bits decode to zeros.
    const HuffmanTree tree = HuffmanTree::fromBytes(chainDictionary(), "VGADICT.TST");
    const HuffmanDecoder decoder(tree);
    const Bytes zeros(12, 0);
    const struct {
        const char* name;
        std::int64_t span;
        std::int32_t length;
        std::size_t expected;
    } cases[] = {
        {"valid field gives exactly E", 12, 5, 5},      {"E of 0 without field gives one byte", 12, 0, 1},
        {"negative E gives one byte", 12, -7, 1},       {"E above 8 d runs until d bytes are fetched", 3, 100, 16},
        {"span 0 stops after the first byte", 0, 5, 1},
    };
    for (const auto& c : cases) {
        const Bytes& stored = zeros;
        // Each case is checked against its expected count and against the reference decoder on the
        // same input.
        const Bytes out = decoder.decode(bits(stored, c.span, c.length));
        EXPECT_EQ(out.size(), c.expected) << c.name;
        EXPECT_EQ(out, test::referenceDecode(tree, bits(stored, c.span, c.length))) << c.name;
    }
}

TEST(HuffmanDecoder, ExtraFetchAtTheEndOfTheFileIsHarmlessButMissingBitsAreNot)
{
    const HuffmanTree tree = HuffmanTree::fromBytes(chainDictionary(), "VGADICT.TST");
    const HuffmanDecoder decoder(tree);
    // Eight zero bits fill the last byte exactly; the fetch after it finds nothing.
    const Bytes exact{8, 0, 0, 0, 0};
    // Bytes 0-3 hold the length 8, and byte 4 supplies eight zero bits, each decoding to one
    // output byte.
    EXPECT_EQ(decoder.decode(bits(exact, 5, 8)), Bytes(8, 0));
    // Nine bytes need a ninth bit that the file lacks.
    const Bytes shortChunk{9, 0, 0, 0, 0};
    EXPECT_THROW((void)decoder.decode(bits(shortChunk, 5, 9)), FileError);
    EXPECT_THROW((void)test::referenceDecode(tree, bits(shortChunk, 5, 9)), FileError);
    // An empty chunk throws too.
    EXPECT_THROW((void)decoder.decode(bits(Bytes{}, 0, 0)), FileError);
}

TEST(HuffmanDecoder, EqualsTheReferenceOnRandomStreams)
{
    // A fixed seed makes every round reproducible.
    std::mt19937 random(1234);
    for (int round = 0; round < 300; ++round) {
        Bytes sample(static_cast<std::size_t>(random() % 200));
        for (auto& b : sample) {
            // Values stay below 1 + round % 256, so the built trees range from one symbol to many.
            b = static_cast<std::uint8_t>(random() % (1 + round % 256));
        }
        // Every seventh round uses the chain tree and its long codes.
        const HuffmanTree tree =
            HuffmanTree::fromBytes(round % 7 == 0 ? chainDictionary() : buildDictionary(sample), "VGADICT.TST");
        const HuffmanDecoder decoder(tree);
        Bytes stream(static_cast<std::size_t>(1 + random() % 64));
        for (auto& b : stream) {
            b = static_cast<std::uint8_t>(random());
        }
        // Spans run from -2 up to 5 past the stream's size, covering negative and overlong spans.
        const auto span = static_cast<std::int64_t>(random() % (stream.size() + 8)) - 2;
        // A length below 600, an unbounded 32-bit value that may turn negative once cast, and a
        // value from 0 down to -4.
        const std::int32_t lengths[] = {static_cast<std::int32_t>(random() % 600), static_cast<std::int32_t>(random()),
                                        -static_cast<std::int32_t>(random() % 5)};
        for (const std::int32_t length : lengths) {
            const ChunkBits chunk = bits(stream, span, length);
            const test::BothDecodes both = test::decodeBoth(decoder, tree, chunk);
            // The fast decoder and the reference must agree on every chunk.
            ASSERT_EQ(both.fast, both.reference) << "round " << round;
        }
    }
}

} // namespace
} // namespace wolf::graph
