/*
 * Drives the audio editor window's play controls against a made-up 1.4 game whose audio and header
 * files are built in memory and written to a game folder. The fixture fills the chosen chunks,
 * leaves the rest empty and opens the files through the window. Each test then selects rows in the
 * lists, presses play buttons and reads the notes beside them. Playback goes to the fixture's
 * player, whose played count, finish call and device flag the tests set directly, so durations,
 * sample counts, stop rules and the no-device warning can be checked exactly.
 */
#include <QLabel>

#include "audiofixtures.h"
#include "audiowindowtest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

namespace wolf::audio {

namespace {

using fixtures::bytesOf;
using fixtures::headerOf;

// The counts give every sound section 87 chunks: 0-86 PC speaker, 87-173 AdLib, 174-260 digitised
// and 261-287 music.
constexpr int chunkCount = 288; // 87 sounds of each kind, 27 music chunks
constexpr int firstAdLib = 87;
constexpr int firstDigitised = 174;
constexpr int firstMusic = 261;

// A PC-speaker sound of `ticks` ticks at one pitch, with its name behind.
Bytes pcSound(std::uint32_t ticks)
{
    // The layout is a 4-byte tick count, a 2-byte priority of 50, one byte per tick (all 40, so
    // one pitch) and a zero-terminated name. At 140 ticks a second, 14 ticks last 0.10 s.
    ByteWriter chunk;
    chunk.u32(ticks);
    chunk.u16(50);
    chunk.append(Bytes(ticks, 40));
    chunk.append(std::string("BEEP\0", 5));
    return chunk.take();
}

// Music whose records wait `delays` 700ths of a second each.
Bytes music(const std::vector<std::uint16_t>& delays)
{
    ByteWriter chunk;
    // The 2-byte length counts record bytes, four per record, so two delays give 8. Each record is
    // the bytes 0xB0 and 0, then its 2-byte delay.
    chunk.u16(static_cast<std::uint16_t>(4 * delays.size()));
    for (const std::uint16_t delay : delays) {
        chunk.u8(0xB0);
        chunk.u8(0);
        chunk.u16(delay);
    }
    return chunk.take();
}

// An audio pair of a 1.4 game: every chunk empty but those given, and extra
// data behind the last one.
std::pair<Bytes, Bytes> audioPair(const std::map<int, Bytes>& chunks)
{
    ByteWriter audio;
    std::vector<std::uint32_t> offsets;
    // Each chunk's offset is the size written so far, so an absent chunk shares its offset with
    // the next one and has a length of 0.
    for (int chunk = 0; chunk < chunkCount; ++chunk) {
        offsets.push_back(static_cast<std::uint32_t>(audio.bytes().size()));
        if (const auto found = chunks.find(chunk); found != chunks.end()) {
            audio.append(found->second);
        }
    }
    // The closing offset ends the last chunk before the trailing bytes, so "extra" lies outside
    // every chunk and is listed as a line after the last chunk.
    offsets.push_back(static_cast<std::uint32_t>(audio.bytes().size()));
    audio.append(std::string("extra"));
    return {audio.take(), headerOf(offsets)};
}

// The window on a game with chunks of every kind.
class AudioWindowPlaying : public AudioWindowTest {
protected:
    void SetUp() override
    {
        // Chunk 2's three bytes fall short of the 6-byte sound header. The 40 delays of 0xFFFF sum
        // to 2,621,400 ticks, which is 3744.86 s at 700 a second.
        const auto [audio, header] = audioPair({
            {0, pcSound(14)},    // 0.10 s
            {1, pcSound(28)},    // 0.20 s
            {2, bytesOf("abc")}, // shorter than the header
            {3, pcSound(0)},
            {firstAdLib, bytesOf("!ID!")},
            {firstDigitised, pcSound(0)}, // a placeholder
            {firstMusic, music({350, 700})},
            {firstMusic + 1, bytesOf(std::string("\xff\x00rest", 6))},       // 255 bytes long
            {firstMusic + 2, music(std::vector<std::uint16_t>(40, 0xFFFF))}, // over an hour
        });
        gameAudio = game.write("AUDIOT.WL1", audio);
        game.write("AUDIOHED.WL1", header);
        startWindow();
        // The open dialog's answer is queued before sb1Click, the call that takes it.
        dialogs.expectOpen(gameAudio);
        form->sb1Click();
    }

    void select(const char* name, int row) { list(name)->setCurrentRow(row); }
    QToolButton* button(const char* name) { return control<QToolButton>(name); }
    std::string note(const char* name) { return control<QLabel>(name)->text().toStdString(); }
};

} // namespace

TEST_F(AudioWindowPlaying, PlaysTheSelectedChunkAndStopsWhenAnotherIsChosen)
{
    // No row is selected yet, so there is nothing to play.
    EXPECT_FALSE(button("playButton1")->isEnabled());
    select("lb1", firstMusic);
    // 350 + 700 = 1050 ticks of 1/700 s, which is 1.50 s.
    EXPECT_EQ(note("playLabel1"), "music, 1.50 s");
    button("playButton1")->click();
    ASSERT_TRUE(player.isPlaying());
    // 1050 ticks times 63 samples gives 66,150 samples.
    EXPECT_EQ(player.lastSource->sampleCount(), 1050u * 63u); // 44100 / 700 samples a tick
    EXPECT_EQ(player.lastSource->sampleRate(), 44100);
    EXPECT_EQ(button("playButton1")->text(), "Stop");

    // 22050 samples at 44100 a second is 0.50 s, which the timer tick writes into the note.
    player.played = 22050;
    form->Timer1Timer();
    EXPECT_EQ(note("playLabel1"), "music, 0.50 s of 1.50 s");

    // Choosing another row stops the sound, resets the button and shows the new chunk's note.
    select("lb1", 0);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(button("playButton1")->text(), "Play");
    EXPECT_EQ(note("playLabel1"), "PC speaker, 0.10 s");

    // Stop stops; a sound that ends by itself gives the button back too.
    button("playButton1")->click();
    EXPECT_TRUE(player.isPlaying());
    button("playButton1")->click();
    EXPECT_FALSE(player.isPlaying());
    button("playButton1")->click();
    player.finish();
    EXPECT_EQ(button("playButton1")->text(), "Play");
    // Three clicks started sound; the click that stopped it is not counted as a play.
    EXPECT_EQ(player.plays, 3);
}

TEST_F(AudioWindowPlaying, TheLowerListPlaysItsOwnChunksAndAChunkFileByItsShape)
{
    dialogs.expectOpen(gameAudio);
    // With the same file queued, sb5 fills the lower list, lb2, with the game's chunks.
    button("sb5")->click();
    select("lb2", 1);
    EXPECT_EQ(note("playLabel2"), "PC speaker, 0.20 s");
    button("playButton2")->click();
    // 28 ticks at 315 samples a tick (44100 / 140) give 8820 samples.
    EXPECT_EQ(player.lastSource->sampleCount(), 28u * 315u);
    EXPECT_EQ(button("playButton2")->text(), "Stop");
    // Choosing a chunk of the other list stops the sound too.
    select("lb1", 0);
    EXPECT_FALSE(player.isPlaying());

    // An IMF file without a length (its first record 00 00 00 00) is music
    // that the game would not play as a chunk, and the note says why.
    const Bytes bare{0, 0, 0, 0, 0xB0, 0x20, 70, 0, 0xB0, 0, 70, 0};
    // sb6 opens a file holding one chunk, which appears as row 0 of the lower list.
    dialogs.expectOpen(game.write("BARE.IMF", bare));
    button("sb6")->click();
    select("lb2", 0);
    EXPECT_NE(
        note("playLabel2")
            .find("music of length 0 holds nothing to play (a placeholder, or an IMF file without a length, type 0"),
        std::string::npos)
        << note("playLabel2");

    const auto chunkFile = game.write("MUSIC.IMF", music({70, 70, 70}));
    dialogs.expectOpen(chunkFile);
    button("sb6")->click();
    select("lb2", 0);
    // Three delays of 70 make 210 ticks, which is 0.30 s.
    EXPECT_EQ(note("playLabel2"), "music, 0.30 s");
    EXPECT_TRUE(button("playButton2")->isEnabled());

    const auto oddFile = game.write("ODD.BIN", bytesOf("odd bytes"));
    dialogs.expectOpen(oddFile);
    button("sb6")->click();
    select("lb2", 0);
    // rfind at position 0 checks that the note starts with this text.
    EXPECT_EQ(note("playLabel2").rfind("this chunk cannot be played: its kind is unknown", 0), 0u);
    EXPECT_FALSE(button("playButton2")->isEnabled());
}

// 162 bytes claiming 3744.86 s froze the window while all of it was rendered.
TEST_F(AudioWindowPlaying, AChunkClaimingAnHourPlaysAtOnceAndIsRenderedAsItPlays)
{
    select("lb1", firstMusic + 2);
    // 40 x 65535 = 2,621,400 ticks at 700 a second is 3744.857 s, rounded in the note.
    EXPECT_EQ(note("playLabel1"), "music, 3744.86 s");
    const auto pressed = std::chrono::steady_clock::now();
    button("playButton1")->click();
    ASSERT_TRUE(player.isPlaying());
    // 4410 samples are the first 0.1 s. The read must fill all of them while the button press is
    // still under a second old.
    std::vector<std::int16_t> first(4410);
    EXPECT_EQ(player.lastSource->read(first), first.size());
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::seconds(1));
    // 40 x 65535 ticks x 63 samples gives 165,148,200 samples in all.
    EXPECT_EQ(player.lastSource->sampleCount(), 40u * 0xFFFFu * 63u);
    EXPECT_EQ(button("playButton1")->text(), "Stop");
}

TEST_F(AudioWindowPlaying, ClosingTheWindowStopsTheSound)
{
    select("lb1", 1);
    button("playButton1")->click();
    ASSERT_TRUE(player.isPlaying());
    // close() returning true means the window closed, and the sound must stop with it.
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioWindowPlaying, ChunksThatCannotBePlayedSayWhy)
{
    // Each row is paired with a fragment of its reason. Chunk 2 has 3 bytes, chunks 3 and 174 are
    // sounds of zero ticks, chunk 262 claims 255 bytes within 6, and row 288 is the line for the
    // bytes after the last chunk.
    const std::pair<int, std::string> cases[] = {
        {2, "fewer than the 6-byte header"},
        {3, "holds nothing to play"},
        {firstAdLib, "\"!ID!\" marker"},
        {firstDigitised, "digitised sound"},
        {firstMusic + 1, "runs past the chunk's end"},
        {chunkCount, "extra data"},
    };
    for (const auto& [row, reason] : cases) {
        select("lb1", row);
        const std::string text = note("playLabel1");
        EXPECT_EQ(text.rfind("this chunk cannot be played: ", 0), 0u) << row << ": " << text;
        EXPECT_NE(text.find(reason), std::string::npos) << row << ": " << text;
        EXPECT_FALSE(button("playButton1")->isEnabled()) << row;
    }
    // No refused row may start the player.
    EXPECT_EQ(player.plays, 0);
}

TEST_F(AudioWindowPlaying, WithoutAnAudioDeviceSaysSoOnceAndWorksOn)
{
    // With no device, the warning must come on the first play and only once.
    player.hasDevice = false;
    select("lb1", firstMusic + 2);
    // The warning is expected a single time, although Play is clicked three times below.
    dialogs.expect(MessageKind::Warning,
                   "This computer has no audio device, so the chunks cannot be played. Everything else works as "
                   "before.",
                   Buttons::Ok);
    button("playButton1")->click();
    // No source is made when there is no device.
    EXPECT_FALSE(player.lastSource);
    select("lb1", 0);
    button("playButton1")->click();
    select("lb1", 1);
    button("playButton1")->click();
    EXPECT_EQ(button("playButton1")->text(), "Play");
    EXPECT_EQ(note("playLabel1"), "PC speaker, 0.20 s");
    // Other controls stay usable after the warning.
    EXPECT_TRUE(button("sb2")->isEnabled());
}

} // namespace wolf::audio
