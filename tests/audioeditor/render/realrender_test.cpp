#include "audioeditor/chunktable.h"
#include "audioeditor/render/chunkrender.h"

#include "common/files.h"

#include "support/gamedata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace wolf::audio {

// Every chunk of the shareware audio file: the kind its place gives agrees
// with the shape of its header, and each playable sound and the music under
// half a minute render to their length and are not silent (all of the music
// would take too long).
TEST(RealRender, EveryShareWareChunkOfEachKindRenders)
{
    const auto audioFile = test::realGameFile("AUDIOT.WL1");
    const auto headerFile = test::realGameFile("AUDIOHED.WL1");
    if (!audioFile || !headerFile) {
        GTEST_SKIP() << "the shareware audio files are not present";
    }
    const ChunkTable table(readFile(*headerFile), readFile(*audioFile));
    ASSERT_EQ(table.chunkCount(), 288);
    std::map<ChunkKind, int> played;
    for (int chunk = 0; chunk < table.chunkCount(); ++chunk) {
        const Bytes bytes = table.lineBytes(chunk, *audioFile);
        const ChunkKind kind = chunkKind(chunk, table.chunkCount(), bytes);
        if (kind == ChunkKind::PcSpeaker || kind == ChunkKind::AdLib || kind == ChunkKind::Music) {
            EXPECT_EQ(kindByShape(bytes), kind) << "chunk " << chunk;
        }
        try {
            const ChunkSound sound = readChunkSound(kind, bytes);
            if (kind == ChunkKind::Music && sound.seconds() >= 30.0) {
                EXPECT_GT(sound.seconds(), 1.0) << "chunk " << chunk;
                ++played[kind];
                continue;
            }
            const std::vector<std::int16_t> samples = renderChunk(sound);
            ASSERT_EQ(samples.size(), sound.sampleCount()) << "chunk " << chunk;
            EXPECT_TRUE(std::ranges::any_of(samples, [](std::int16_t s) { return s != 0; })) << "chunk " << chunk;
            ++played[kind];
        } catch (const NotPlayable& error) {
            EXPECT_TRUE(kind == ChunkKind::Digitised || kind == ChunkKind::Marker || kind == ChunkKind::Music)
                << "chunk " << chunk << ": " << error.what();
        }
    }
    EXPECT_EQ(played[ChunkKind::PcSpeaker], 87);
    EXPECT_EQ(played[ChunkKind::AdLib], 87);
    EXPECT_EQ(played[ChunkKind::Music], 11);
}

} // namespace wolf::audio
