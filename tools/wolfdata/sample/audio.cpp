/*
 * Builds eight synthetic sound chunks (three PC speaker sounds, three AdLib sounds and two IMF
 * songs) and writes them as AUDIOT, with an AUDIOHED table of offsets. Each helper fills a
 * ByteWriter and ends its chunk with the chunk's name. writeSampleAudio records every chunk's
 * start offset in the header just before appending the chunk, so chunk k spans header entries k
 * and k + 1.
 */
#include "../samplegame.h"

#include "common/bytes.h"
#include "common/files.h"

#include <string>
#include <vector>

namespace wolf::cli {

namespace {

// Each chunk carries its name after the sound data, as the game's own tools
// left it, so the editor's list has something readable to show.
void appendName(ByteWriter& chunk, const std::string& name)
{
    chunk.u8(0);
    chunk.append(name);
    chunk.u8(0);
}

Bytes pcSpeakerSound(const std::string& name, int length, int pitch)
{
    ByteWriter chunk;
    // The length counts only the tone bytes that follow, not the name appended after them.
    chunk.u32(static_cast<std::uint32_t>(length));
    chunk.u16(10); // priority
    for (int i = 0; i < length; ++i) {
        // Tone bytes step by 3 and repeat every 8 samples; pitch 30 gives 158, 161 and so on, up
        // to 179.
        chunk.u8(static_cast<std::uint8_t>(0x80 + pitch + (i % 8) * 3));
    }
    appendName(chunk, name);
    return chunk.take();
}

Bytes adlibSound(const std::string& name, int length, int note)
{
    ByteWriter chunk;
    chunk.u32(static_cast<std::uint32_t>(length));
    chunk.u16(20); // priority
    const std::uint8_t instrument[16] = {0x01, 0x11, 0x8F, 0x00, 0xF2, 0xD2, 0x92, 0xF3, 0, 0, 0x06, 0, 0, 0, 0, 0};
    // All three AdLib sounds share this same 16-byte instrument block.
    chunk.append(instrument);
    chunk.u8(4); // octave block
    for (int i = 0; i < length; ++i) {
        chunk.u8(static_cast<std::uint8_t>(0x80 + note + (i % 5) * 7));
    }
    appendName(chunk, name);
    return chunk.take();
}

// IMF music: a byte count, then 4-byte events (register, value, delay).
Bytes imfMusic(const std::string& name, int events)
{
    ByteWriter chunk;
    // The count is in bytes, four per event, so 300 events give 1200; it fits in 16 bits only
    // below 16384 events.
    chunk.u16(static_cast<std::uint16_t>(events * 4));
    for (int i = 0; i < events; ++i) {
        chunk.u8(static_cast<std::uint8_t>(0xA0 + i % 9));
        chunk.u8(static_cast<std::uint8_t>(0x40 + (i * 11) % 0x80));
        chunk.u16(static_cast<std::uint16_t>(i % 3 == 0 ? 16 : 8));
    }
    appendName(chunk, name);
    return chunk.take();
}

} // namespace

void writeSampleAudio(const SampleGameOptions& options)
{
    const std::vector<Bytes> chunks = {
        pcSpeakerSound("Hit Wall", 24, 30), pcSpeakerSound("Open Door", 40, 50), pcSpeakerSound("Pick Up Ammo", 18, 70),
        adlibSound("Hit Wall", 20, 40),     adlibSound("Open Door", 32, 60),     adlibSound("Pick Up Ammo", 16, 80),
        imfMusic("Corridor Theme", 300),    imfMusic("Boss Theme", 420),
    };
    ByteWriter audio;
    ByteWriter header;
    for (const Bytes& chunk : chunks) {
        header.u32(static_cast<std::uint32_t>(audio.size()));
        audio.append(chunk);
    }
    // A ninth offset closes the last chunk, so the signature text appended after it belongs to no
    // chunk.
    header.u32(static_cast<std::uint32_t>(audio.size()));
    audio.append(std::string("!ID! sample game audio, made by wolfdata"));

    const std::string extension = options.spear ? ".SOD" : ".WL6";
    writeFileAtomic(options.dir / ("AUDIOT" + extension), audio.bytes());
    writeFileAtomic(options.dir / ("AUDIOHED" + extension), header.bytes());
}

} // namespace wolf::cli
