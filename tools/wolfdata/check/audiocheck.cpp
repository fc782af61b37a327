/*
 * Checks a set's AUDIOT sound and music chunks against what the game needs, once AUDIOHED's offset
 * table has passed validation. checkAudio builds a ChunkTable from both files. It reports a failed
 * validation as one error on the header and stops. Otherwise it compares the chunk count with the
 * engine counts for the set's extension. Only when enough chunks exist does it walk them:
 * PC-speaker and AdLib chunks go to checkSound, music chunks go to checkMusic, and each adds its
 * errors to the shared Findings.
 */
#include "checks.h"
#include "enginecounts.h"

#include "audioeditor/chunktable.h"

#include "common/error.h"

namespace wolf::check {

namespace {

std::string text(std::int64_t value)
{
    return std::to_string(value);
}

// Gives the item label of a finding, such as "chunk 12" for chunk 12.
std::string chunkItem(int chunk)
{
    return "chunk " + text(chunk);
}

// A PC-speaker or AdLib sound starts with its length (32 bits) and priority;
// an AdLib sound's instrument follows, its sustain bytes at 12 and 13.
constexpr std::size_t soundHeader = 6;
constexpr std::size_t adlibSustain = 12;
constexpr std::size_t adlibHeader = 23;

void checkSound(const Bytes& chunk, int number, bool adlib, const std::string& name, Findings& findings)
{
    // A chunk shorter than soundHeader is passed over without a finding, because its length cannot
    // be read.
    if (chunk.size() >= soundHeader && ByteReader(chunk, name).u32(0) == 0) {
        findings.error(name, chunkItem(number),
                       std::string("is ") + (adlib ? "an AdLib" : "a PC-speaker")
                           + " sound of length 0; the game quits when the sound plays");
    }
    // adlibHeader only gates the read: the sustain bytes are looked at when the chunk holds at
    // least that many bytes, and the error needs both of them to be zero.
    if (adlib && chunk.size() >= adlibHeader && (chunk[adlibSustain] | chunk[adlibSustain + 1]) == 0) {
        findings.error(name, chunkItem(number),
                       "is an AdLib sound whose instrument has no sustain (a bad instrument); the game quits when "
                       "the sound plays");
    }
}

// Music: a 16-bit byte count, then 4-byte events. The player counts the
// bytes down by 4 and stops at 0.
void checkMusic(const Bytes& chunk, int number, const std::string& name, Findings& findings)
{
    if (chunk.size() < 2) {
        return;
    }
    const std::size_t length = ByteReader(chunk, name).u16(0);
    // Example: a 10-byte chunk whose count is 12 needs 14 bytes and is reported as overrunning. A
    // count of 6 fits, but 6 % 4 leaves 2, so it is reported as a partial event. Only the first of
    // these faults is given.
    if (length + 2 > chunk.size()) {
        findings.error(name, chunkItem(number),
                       "is music of " + text(static_cast<std::int64_t>(length)) + " bytes in a chunk of "
                           + text(static_cast<std::int64_t>(chunk.size()))
                           + "; the game plays on past the chunk's end");
    } else if (length % 4 != 0) {
        findings.error(name, chunkItem(number),
                       "is music of " + text(static_cast<std::int64_t>(length))
                           + " bytes, not a whole number of 4-byte events; the game plays on past the song's end");
    }
}

void checkCount(const audio::ChunkTable& table, const EngineCounts& counts, const GameSet& set, const std::string& name,
                Findings& findings)
{
    // Equal counts give no finding. Fewer chunks is an error and more is a warning, with an empty
    // item because the whole header is at fault.
    if (table.chunkCount() == counts.audioChunks) {
        return;
    }
    const std::string listed = "lists " + text(table.chunkCount()) + " chunks; the " + set.extension
                               + " game (version 1.4, and the SDL port built for it) is built for "
                               + text(counts.audioChunks);
    if (table.chunkCount() < counts.audioChunks) {
        findings.error(name, "",
                       listed + ": it reads the offsets of chunks " + text(table.chunkCount()) + " to "
                           + text(counts.audioChunks - 1)
                           + " from past the header's end, and it caches every sound at start-up: it cannot start");
    } else {
        findings.warning(name, "", listed + ": it never plays the chunks past them");
    }
}

} // namespace

void checkAudio(const GameSet& set, Findings& findings)
{
    const GameFile* audio = set.file(GameFileKind::Audiot);
    const GameFile* header = set.file(GameFileKind::Audiohed);
    if (!audio || !header) {
        return;
    }
    const audio::ChunkTable table(header->data, audio->data);
    try {
        table.validate(header->name, audio->name);
    } catch (const FileError& error) {
        // The finding goes to the header file and the check ends here, since every later read goes
        // through the table.
        findings.error(header->name, "", error.reason());
        return;
    }
    const auto counts = engineCounts(set.extension);
    // A set with no known counts, such as .sdm, gets only the table validation.
    if (!counts) {
        return;
    }
    // With chunks missing the game cannot start; their contents say nothing more.
    checkCount(table, *counts, set, header->name, findings);
    if (table.chunkCount() < counts->audioChunks) {
        return;
    }
    // With .wl6 counts (87 sounds, 288 chunks): chunks 0–86 are PC-speaker, 87–173 AdLib, 174–260
    // digitised and skipped, and 261–287 music. Chunks past audioChunks are never read.
    for (int chunk = 0; chunk < counts->audioChunks; ++chunk) {
        const Bytes bytes = table.lineBytes(chunk, audio->name);
        if (chunk < 2 * counts->sounds) {
            checkSound(bytes, chunk, chunk >= counts->sounds, audio->name, findings);
        } else if (chunk >= counts->firstMusicChunk()) {
            checkMusic(bytes, chunk, audio->name, findings);
        }
    }
}

} // namespace wolf::check
