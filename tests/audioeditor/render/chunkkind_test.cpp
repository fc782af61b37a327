/*
 * Tests chunkKind, which takes a chunk's kind from its index when the game's chunk count is known
 * and from the shape of its header otherwise. The "!ID!" marker is recognised by content.
 */
#include "audioeditor/render/chunkkind.h"

#include <gtest/gtest.h>

#include <vector>

namespace wolf::audio {

TEST(ChunkKind, KnownGamesAreSplitByTheirSectionCounts)
{
    const std::vector<std::uint8_t> any{1, 2, 3};
    // With 288 chunks each section is 87 long, starting at 87, 174 and 261. With 267 chunks each
    // is 81 long, starting at 81, 162 and 243.
    const struct {
        int chunkCount;
        int chunk;
        ChunkKind kind;
    } cases[] = {
        {288, 0, ChunkKind::PcSpeaker}, {288, 86, ChunkKind::PcSpeaker},  {288, 87, ChunkKind::AdLib},
        {288, 173, ChunkKind::AdLib},   {288, 174, ChunkKind::Digitised}, {288, 260, ChunkKind::Digitised},
        {288, 261, ChunkKind::Music},   {288, 287, ChunkKind::Music},     {267, 80, ChunkKind::PcSpeaker},
        {267, 81, ChunkKind::AdLib},    {267, 162, ChunkKind::Digitised}, {267, 243, ChunkKind::Music},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(chunkKind(test.chunk, test.chunkCount, any), test.kind) << test.chunkCount << " " << test.chunk;
    }
    // The "!ID!" bytes make the chunk a Marker even where its index alone would give Digitised.
    EXPECT_EQ(chunkKind(260, 288, std::vector<std::uint8_t>{'!', 'I', 'D', '!'}), ChunkKind::Marker);
}

TEST(ChunkKind, OtherFilesGoByTheShapeOfTheHeader)
{
    using Chunk = std::vector<std::uint8_t>;
    // A count of 100 matches no known game, so the bytes decide. A length of 2 with six header
    // bytes and a name byte is a PC-speaker sound. The same start padded to 6 + 17 + 2 + 10 bytes
    // is AdLib. A 2-byte length of 4 followed by one record and a long tail is music.
    const struct {
        Chunk chunk;
        ChunkKind kind;
    } cases[] = {
        {{2, 0, 0, 0, 1, 0, 7, 7, 0}, ChunkKind::PcSpeaker},
        {[] {
             Chunk c{2, 0, 0, 0, 1, 0};
             c.resize(6 + 17 + 2 + 10, 1);
             return c;
         }(),
         ChunkKind::AdLib},
        {{4,   0,   0,   1,   0x10, 0,   'n', 'a', 'm', 'e', 'l', 'o', 'n', 'g', 'e', 'r', 't', 'h',
          'a', 'n', 's', 'i', 'x',  't', 'e', 'e', 'n', 'b', 'y', 't', 'e', 's', '.', '.', '.', '.',
          '.', '.', '.', '.', '.',  '.', '.', '.', '.', '.', '.', '.', '.', '.', '.', '.'},
         ChunkKind::Music},
        {{3, 0, 1, 2, 3}, ChunkKind::Unknown},
        {{}, ChunkKind::Unknown},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(chunkKind(0, 100, test.chunk), test.kind) << kindName(test.kind);
    }
}

} // namespace wolf::audio
