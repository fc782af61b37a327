#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace wolf::audio {

// What a chunk of an `AUDIOT` holds.
enum class ChunkKind { PcSpeaker, AdLib, Digitised, Music, Marker, Unknown };

// The kind as the list and the command line name it: "PC speaker", "AdLib",
// "digitised placeholder", "music", "!ID! marker", "unknown".
std::string kindName(ChunkKind kind);

// The sections of a game's audio file: `sounds` PC-speaker sounds, as many
// AdLib sounds and digitised-sound placeholders, then `music` music chunks.
struct AudioLayout {
    int sounds = 0;
    int music = 0;
    int chunkCount() const { return 3 * sounds + music; }
};

// The layout of the games whose audio file has `chunkCount` chunks: version
// 1.4 of Wolfenstein 3D, shareware and registered (87 sounds, 27 music), and
// Spear of Destiny with its demo (81 sounds, 24 music). Nothing for any other
// count.
std::optional<AudioLayout> knownLayout(int chunkCount);

// The kind of chunk `chunk` of a file with `chunkCount` chunks. A chunk that
// is just the "!ID!" section marker is a marker. With a known layout the
// chunk's section decides; otherwise the shape of its header does (see
// kindByShape).
ChunkKind chunkKind(int chunk, int chunkCount, std::span<const std::uint8_t> bytes);

// The kind a chunk's header suggests: a sound's 4-byte length that ends its
// data at most 16 bytes before the chunk's end (PC speaker, 6-byte header) or
// at most 32 bytes before it (AdLib, 23-byte header); else music when its
// 2-byte length is a whole number of 4-byte records within the chunk; else
// unknown. The games leave a short name behind a sound's data and 86 to 88
// bytes of name and remarks behind the music.
ChunkKind kindByShape(std::span<const std::uint8_t> bytes);

} // namespace wolf::audio
