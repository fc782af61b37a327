/*
 * Gathers what the player needs for one chunk. `chunkPlay` gets the kind from `chunkKind` and the
 * length from `readChunkSound`, and turns `NotPlayable` into problem text instead of an exception.
 * `lineChunkPlay` maps a list line to a chunk, refusing the extra-data line and chunks whose
 * offsets lie outside the file.
 */
#include "chunkplay.h"

#include "audioeditor/chunktable.h"

#include "common/error.h"

namespace wolf::audio {

std::string ChunkPlay::note() const
{
    if (!playable()) {
        return "this chunk cannot be played: " + problem;
    }
    return kindName(kind) + ", " + durationText(seconds);
}

std::string ChunkPlay::progressNote(double played) const
{
    return kindName(kind) + ", " + durationText(played) + " of " + durationText(seconds);
}

std::unique_ptr<ChunkStream> ChunkPlay::stream() const
{
    // The stream gets its own kind and bytes.
    return std::make_unique<ChunkStream>(kind, bytes);
}

ChunkPlay chunkPlay(int chunk, int chunkCount, Bytes bytes)
{
    ChunkPlay play;
    // The kind must be taken before the next line moves `bytes` into `play`.
    play.kind = chunkKind(chunk, chunkCount, bytes);
    play.bytes = std::move(bytes);
    try {
        play.seconds = readChunkSound(play.kind, play.bytes).seconds();
    } catch (const NotPlayable& reason) {
        play.problem = reason.what();
    }
    return play;
}

namespace {

ChunkPlay notPlayable(std::string problem)
{
    ChunkPlay play;
    play.problem = std::move(problem);
    return play;
}

} // namespace

ChunkPlay lineChunkPlay(const ChunkTable& table, int line, const std::filesystem::path& audioFile)
{
    // Lines from `chunkCount` on can only be the extra-data line.
    if (line >= table.chunkCount()) {
        return notPlayable("it is the extra data behind the last chunk, not a chunk");
    }
    try {
        return chunkPlay(line, table.chunkCount(), table.lineBytes(line, audioFile));
    } catch (const FileError&) {
        return notPlayable("it lies outside the audio file");
    }
}

} // namespace wolf::audio
