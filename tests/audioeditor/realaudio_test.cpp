/*
 * Checks, when the real shareware audio files are present, that replacing each chunk with its own
 * bytes rebuilds both files byte for byte. An edit through ChunkTable that changes nothing must
 * therefore leave the files unchanged.
 */
#include "audioeditor/chunktable.h"

#include "common/files.h"

#include "support/gamedata.h"

#include <gtest/gtest.h>

namespace wolf::audio {

TEST(RealAudio, EveryChunkReplacedByItsOwnBytesLeavesTheFilesUnchanged)
{
    const auto audioFile = test::realGameFile("AUDIOT.WL1");
    const auto headerFile = test::realGameFile("AUDIOHED.WL1");
    if (!audioFile || !headerFile) {
        GTEST_SKIP() << "the shareware audio files are not present";
    }
    const Bytes header = readFile(*headerFile);
    const Bytes audio = readFile(*audioFile);
    const ChunkTable table(header, audio);
    table.validate(*headerFile, *audioFile);
    // Each 4-byte header entry is an offset, and n chunks need n + 1 offsets.
    EXPECT_EQ(table.chunkCount(), static_cast<int>(header.size() / 4) - 1);
    EXPECT_EQ(static_cast<int>(table.lines().size()), table.lineCount());

    for (int line = 0; line < table.lineCount(); ++line) {
        const ChunkEdit edit = table.replace(line, table.lineBytes(line, *audioFile));
        ASSERT_EQ(edit.header, header) << "chunk " << line;
        ASSERT_EQ(edit.audio, audio) << "chunk " << line;
    }
}

} // namespace wolf::audio
