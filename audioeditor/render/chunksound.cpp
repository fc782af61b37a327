/*
 * Checks a raw audio chunk of a given kind, finds the part a player steps through and counts how
 * many ticks it lasts, throwing NotPlayable with a reason phrase when it cannot be played.
 * readChunkSound picks the header size and length width by kind. lengthData reads the
 * little-endian length and cuts the data out, and for music musicTicks sums each record's delay.
 * The returned spans point into the caller's bytes, so those bytes must outlive the result.
 */
#include "chunksound.h"

#include <cstdio>

namespace wolf::audio {

namespace {

constexpr std::size_t pcHeader = 6;
constexpr std::size_t adLibHeader = 23;
constexpr std::size_t musicHeader = 2;
constexpr std::size_t musicRecord = 4;

// Combines the first `count` bytes little-endian: {0x10, 0x02} with count 2 gives 0x0210 = 528.
// Callers keep count within the span, at most the header size here.
std::uint64_t little(std::span<const std::uint8_t> bytes, std::size_t count)
{
    std::uint64_t value = 0;
    for (std::size_t k = 0; k < count; ++k) {
        value |= static_cast<std::uint64_t>(bytes[k]) << (8 * k);
    }
    return value;
}

// The `lengthBytes`-byte length at the chunk's start and the data of that
// length behind a header of `header` bytes; throws when either does not fit.
std::span<const std::uint8_t> lengthData(std::span<const std::uint8_t> chunk, std::size_t header,
                                         std::size_t lengthBytes, const std::string& what)
{
    if (chunk.size() < header) {
        throw NotPlayable("it has " + std::to_string(chunk.size()) + " bytes, fewer than the " + std::to_string(header)
                          + "-byte header of " + what);
    }
    // The length lies inside the header, since lengthBytes never exceeds header at any call here.
    // The subtraction below cannot wrap, because size ≥ header was checked above. For example, a
    // 30-byte AdLib chunk allows a length of up to 7.
    const std::uint64_t length = little(chunk, lengthBytes);
    if (length > chunk.size() - header) {
        throw NotPlayable("its length of " + std::to_string(length) + " bytes runs past the chunk's end ("
                          + std::to_string(chunk.size()) + " bytes)");
    }
    if (length == 0) {
        throw NotPlayable(what + " of length 0 holds nothing to play (a placeholder)");
    }
    return chunk.subspan(header, static_cast<std::size_t>(length));
}

// Adds the 16-bit delay in bytes 2–3 of each whole 4-byte record; the loop bound skips a trailing
// partial record.
std::uint64_t musicTicks(std::span<const std::uint8_t> records)
{
    std::uint64_t ticks = 0;
    for (std::size_t pos = 0; pos + musicRecord <= records.size(); pos += musicRecord) {
        ticks += little(records.subspan(pos + 2), 2);
    }
    return ticks;
}

} // namespace

ChunkSound readChunkSound(ChunkKind kind, std::span<const std::uint8_t> chunk)
{
    ChunkSound sound;
    sound.kind = kind;
    sound.chunk = chunk;
    switch (kind) {
    case ChunkKind::PcSpeaker:
        sound.data = lengthData(chunk, pcHeader, 4, "a PC-speaker sound");
        // One data byte per tick: 72 bytes give 72 ticks, and 72 / 140 ≈ 0.51 s.
        sound.ticks = sound.data.size();
        return sound;
    case ChunkKind::AdLib:
        sound.data = lengthData(chunk, adLibHeader, 4, "an AdLib sound");
        sound.ticks = sound.data.size();
        return sound;
    case ChunkKind::Music:
        // An IMF file of type 0 starts with its first record, not a length.
        if (chunk.size() >= musicHeader && little(chunk, musicHeader) == 0) {
            throw NotPlayable("music of length 0 holds nothing to play (a placeholder, or an IMF file without a "
                              "length, type 0, which needs its 2-byte length in front to become a chunk)");
        }
        // A partial record at the end is left out, as it cannot be played.
        sound.data = lengthData(chunk, musicHeader, 2, "music");
        // A length of 10 keeps 8 bytes, which is two records.
        sound.data = sound.data.first(sound.data.size() / musicRecord * musicRecord);
        sound.ticks = musicTicks(sound.data);
        return sound;
    case ChunkKind::Digitised:
        throw NotPlayable("it stands for a digitised sound, which the page file holds");
    case ChunkKind::Marker:
        throw NotPlayable("it is the \"!ID!\" marker between two sections of the file");
    case ChunkKind::Unknown:
        break;
    }
    throw NotPlayable("its kind is unknown: the file's chunk count is not one of a known game and its header "
                      "fits no kind of chunk");
}

std::string durationText(double seconds)
{
    // Two decimals, so 0.514 shows as "0.51 s"; snprintf never writes past the 32 chars.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

} // namespace wolf::audio
