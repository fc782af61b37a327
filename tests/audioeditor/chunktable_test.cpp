/*
 * Tests ChunkTable, which is built from a header of offsets and the audio bytes. Chunk i runs from
 * offset i to offset i+1. Bytes after the last offset become an `<extra>` line when there are more
 * than two of them. The summary counts the chunks and reports the whole audio size. validate
 * blames the header file for a bad pair. replace, insertAfter and remove return a ChunkEdit: the
 * new header, new audio only when the bytes change, and, for remove, how many chunks went.
 */
#include "audioeditor/chunktable.h"

#include "common/error.h"

#include <gtest/gtest.h>

namespace wolf::audio {

namespace {

// Writes the offsets in the given order, so {0, 4, 8} describes two 4-byte chunks.
Bytes headerOf(const std::vector<std::uint32_t>& offsets)
{
    ByteWriter header;
    for (const std::uint32_t offset : offsets) {
        header.u32(offset);
    }
    return header.take();
}

Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// Chunks "AAAA", "" and "BBBBBBBB", then `extra` bytes after the chunk data.
ChunkTable threeChunks(const std::string& extra = {})
{
    // Offsets 0, 4, 4, 12 give chunk 0 at bytes 0–4, an empty chunk 1 at 4, and chunk 2 at bytes
    // 4–12; `extra` starts at byte 12.
    return ChunkTable(headerOf({0, 4, 4, 12}), bytesOf("AAAABBBBBBBB" + extra));
}

} // namespace

TEST(ChunkTable, ListsChunksSizesAndTheSummary)
{
    const ChunkTable table = threeChunks();
    EXPECT_EQ(table.chunkCount(), 3);
    // A line is the index right-aligned in four columns, then the size in six columns, then a
    // space.
    EXPECT_EQ(table.lines(), (std::vector<std::string>{"   0     4 ", "   1     0 ", "   2     8 "}));
    EXPECT_EQ(table.summary(), "3 Chunks, total size 12 Bytes.");
}

// `wolfdata audio info` lists even a header it warns about: an empty one has
// no chunks, not −1.
TEST(ChunkTable, AnEmptyHeaderHasNoChunks)
{
    const ChunkTable table(Bytes{}, bytesOf("AAAA"));
    EXPECT_EQ(table.chunkCount(), 0);
    EXPECT_EQ(table.lineCount(), 0);
    // The total is the audio size, 4 here, not the sum of the chunks.
    EXPECT_EQ(table.summary(), "0 Chunks, total size 4 Bytes.");
}

TEST(ChunkTable, ExtraDataLineNeedsMoreThanTwoBytes)
{
    EXPECT_EQ(threeChunks("xy").lineCount(), 3);
    const ChunkTable extra = threeChunks("xyz");
    ASSERT_EQ(extra.lineCount(), 4);
    EXPECT_EQ(extra.lines()[3], "   3     3 <extra> ");
    EXPECT_EQ(extra.lineBytes(3, "AUDIOT.WL6"), bytesOf("xyz"));
}

TEST(ChunkTable, ChunkBeyondTheFileIsListedButRefused)
{
    // Chunk 1 runs from 4 to 40, past the 8-byte file, so its bytes cannot be read even though
    // only chunk 2 is marked as outside.
    const ChunkTable table(headerOf({0, 4, 40, 50}), bytesOf("AAAABBBB"));
    EXPECT_EQ(table.lines()[2], "   2 <Outside file>");
    EXPECT_THROW((void)table.lineBytes(1, "AUDIOT.WL6"), FileError);
    EXPECT_THROW(table.validate("AUDIOHED.WL6", "AUDIOT.WL6"), FileError);
}

TEST(ChunkTable, RejectsHeadersThatDoNotFitTheAudioFile)
{
    const Bytes audio = bytesOf("AAAABBBB");
    // These are refused in turn: an empty header, 6 bytes that are not whole offsets, offsets that
    // fall from 6 to 4, and a last offset of 9 past the 8 audio bytes.
    const std::vector<Bytes> bad = {Bytes{}, Bytes{0, 0, 0, 0, 4, 0}, headerOf({0, 6, 4}), headerOf({0, 4, 9})};
    for (const Bytes& header : bad) {
        try {
            ChunkTable(header, audio).validate("AUDIOHED.WL6", "AUDIOT.WL6");
            ADD_FAILURE() << "accepted a header of " << header.size() << " bytes";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), "AUDIOHED.WL6");
        }
    }
    // A last offset equal to the audio size is accepted.
    EXPECT_NO_THROW(ChunkTable(headerOf({0, 4, 8}), audio).validate("AUDIOHED.WL6", "AUDIOT.WL6"));
}

TEST(ChunkTable, ReplaceShiftsTheLaterOffsets)
{
    const ChunkTable table = threeChunks("xyz");
    // A replacement of the same size keeps the header and the extra tail.
    const ChunkEdit same = table.replace(0, bytesOf("CCCC"));
    EXPECT_EQ(same.header, headerOf({0, 4, 4, 12}));
    EXPECT_EQ(same.audio, bytesOf("CCCCBBBBBBBBxyz"));

    // Empty chunk 1 grows by 3 bytes, so each later offset moves by 3: 4 becomes 7 and 12 becomes
    // 15.
    const ChunkEdit longer = table.replace(1, bytesOf("DDD"));
    EXPECT_EQ(longer.header, headerOf({0, 4, 7, 15}));
    EXPECT_EQ(longer.audio, bytesOf("AAAADDDBBBBBBBBxyz"));

    // Index 3 is the extra line: its tail is swapped for "e" and the header stays.
    const ChunkEdit extra = table.replace(3, bytesOf("e"));
    EXPECT_EQ(extra.header, headerOf({0, 4, 4, 12}));
    EXPECT_EQ(extra.audio, bytesOf("AAAABBBBBBBBe"));
}

TEST(ChunkTable, InsertAddsAnEmptyChunkAndKeepsTheAudio)
{
    const ChunkTable table = threeChunks();
    // The new chunk repeats offset 12, so it is empty; no audio is returned because no byte
    // changes.
    const ChunkEdit afterLast = table.insertAfter(2);
    EXPECT_EQ(afterLast.header, headerOf({0, 4, 4, 12, 12}));
    EXPECT_FALSE(afterLast.audio.has_value());
    EXPECT_EQ(ChunkTable(afterLast.header, bytesOf("AAAABBBBBBBB")).lines()[3], "   3     0 ");

    // -1 puts the empty chunk first by adding a leading 0; after 0 it repeats offset 4.
    EXPECT_EQ(table.insertAfter(-1).header, headerOf({0, 0, 4, 4, 12}));
    EXPECT_EQ(table.insertAfter(0).header, headerOf({0, 4, 4, 4, 12}));
}

TEST(ChunkTable, DeleteRemovesOneChunkButNothingOnTheExtraLine)
{
    const ChunkTable table = threeChunks("xyz");
    // Chunk 1 is empty, so its offset is dropped and the audio is left alone.
    const ChunkEdit empty = table.remove(1);
    EXPECT_EQ(empty.header, headerOf({0, 4, 12}));
    EXPECT_FALSE(empty.audio.has_value());
    EXPECT_EQ(empty.removed, 1);

    const ChunkEdit first = table.remove(0);
    // The 4 bytes of chunk 0 go, and offsets 4, 4, 12 each drop by 4 to 0, 0, 8.
    EXPECT_EQ(first.header, headerOf({0, 0, 8}));
    EXPECT_EQ(first.audio, bytesOf("BBBBBBBBxyz"));

    // The extra line is not a chunk: the header is unchanged and nothing is counted as removed.
    const ChunkEdit extra = table.remove(3);
    EXPECT_EQ(extra.header, headerOf({0, 4, 4, 12}));
    EXPECT_FALSE(extra.audio.has_value());
    EXPECT_EQ(extra.removed, 0);
}

} // namespace wolf::audio
