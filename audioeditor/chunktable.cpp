/*
 * Turns an `AUDIOHED` into entries 0 … N: the N header offsets plus an added entry N. From these
 * it builds list lines and the raw bytes of each line. Edits never change the table: `replace`,
 * `insertAfter` and `remove` return new header and audio bytes, and the caller commits them and
 * builds a fresh table. `offset` bounds-checks entry numbers, and `checkLine` bounds-checks
 * list-line numbers.
 */
#include "chunktable.h"

#include "chunktext.h"

#include "common/error.h"
#include "common/numbertext.h"

#include <algorithm>
#include <stdexcept>

namespace wolf::audio {

ChunkOffsets ChunkOffsets::read(std::span<const std::uint8_t> header, std::size_t audioSize)
{
    ChunkOffsets offsets;
    offsets.headerSize = header.size();
    const ByteReader reader(header, "AUDIOHED");
    // Only whole 4-byte groups become entries; a 10-byte header gives 2 entries, and `problem`
    // reports the leftover bytes through `headerSize`.
    for (std::size_t at = 0; at + 4 <= header.size(); at += 4) {
        offsets.entries.push_back(reader.u32(at));
    }
    const auto size = static_cast<std::int64_t>(audioSize);
    // Extra data exists when the last offset ends more than 2 bytes before the end of the audio:
    // with 1000 audio bytes, a last offset of 990 is extra, 999 is not.
    offsets.hasExtra = !offsets.entries.empty() && offsets.entries.back() < size - 2;
    offsets.entries.push_back(offsets.hasExtra ? size : 0);
    return offsets;
}

std::string ChunkOffsets::problem(std::size_t audioSize) const
{
    // This check also makes sure count below is at least 1, so `entries[count - 1]` exists.
    if (headerSize == 0 || headerSize % 4 != 0) {
        return "not an audio header: its size of " + std::to_string(headerSize)
               + " bytes is not a whole number of 4-byte offsets";
    }
    // The added entry N is left out, so only the header's own offsets are compared.
    const std::size_t count = entries.size() - 1;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (entries[i + 1] < entries[i]) {
            return "the offsets go backwards at chunk " + std::to_string(i);
        }
    }
    if (entries[count - 1] > static_cast<std::int64_t>(audioSize)) {
        return "the offsets point beyond the end of the audio file (" + std::to_string(audioSize) + " bytes)";
    }
    return {};
}

ChunkTable::ChunkTable(const Bytes& header, const Bytes& audio)
    : audio_(audio)
{
    ChunkOffsets offsets = ChunkOffsets::read(header, audio.size());
    offsets_ = std::move(offsets.entries);
    count_ = static_cast<int>(offsets_.size()) - 1;
    headerSize_ = offsets.headerSize;
    hasExtra_ = offsets.hasExtra;
}

void ChunkTable::validate(const std::filesystem::path& headerFile, const std::filesystem::path& audioFile) const
{
    // The stored fields are put back together to reuse the same check that was used on reading.
    const std::string problem = ChunkOffsets{offsets_, headerSize_, hasExtra_}.problem(audio_.size());
    if (!problem.empty()) {
        const std::string audioName = audioFile.filename().string();
        const std::string generic = "the audio file";
        std::string reason = problem;
        // The first "the audio file" in the message is replaced by the file's name.
        if (const auto at = reason.find(generic); at != std::string::npos) {
            reason.replace(at, generic.size(), audioName);
        }
        throw FileError(headerFile, reason);
    }
}

std::int64_t ChunkTable::offset(int entry) const
{
    // Valid entries run from 0 to N inclusive; entry N is the added one.
    if (entry < 0 || entry > count_) {
        throw std::out_of_range("audio chunk entry " + std::to_string(entry) + " of " + std::to_string(count_));
    }
    return offsets_[static_cast<std::size_t>(entry)];
}

std::string ChunkTable::line(int number) const
{
    const std::int64_t start = offset(number);
    const std::int64_t end = offset(number + 1);
    const std::int64_t size = static_cast<std::int64_t>(audio_.size());
    if (start > size) {
        return rightAlignedLast(number, 4) + " <Outside file>";
    }
    const auto first = audio_.begin() + start;
    // The end is clamped into [start, size], so bad offsets give a shorter or empty text range
    // instead of invalid iterators; the size shown still uses the unclamped end - start.
    const auto last = audio_.begin() + std::clamp(end, start, size);
    const std::string text = chunkText(std::span(first, last));
    // The extra line is line N − 1; it runs from the last header offset to entry N, the audio
    // size.
    const bool extra = hasExtra_ && number == count_ - 1;
    return rightAlignedLast(number, 4) + rightAlignedLast(end - start, 6) + (extra ? " <extra> " : " ") + text;
}

std::vector<std::string> ChunkTable::lines() const
{
    std::vector<std::string> out;
    for (int i = 0; i < lineCount(); ++i) {
        out.push_back(line(i));
    }
    return out;
}

std::string ChunkTable::summary() const
{
    return std::to_string(chunkCount()) + " Chunks, total size " + std::to_string(audio_.size()) + " Bytes.";
}

Bytes ChunkTable::lineBytes(int line, const std::filesystem::path& audioFile) const
{
    checkLine(line, 0);
    const std::int64_t start = offset(line);
    const std::int64_t end = offset(line + 1);
    // Unlike `line`, exporting refuses bad offsets instead of clamping them.
    if (start > end || end > static_cast<std::int64_t>(audio_.size())) {
        throw FileError(audioFile, "chunk " + std::to_string(line) + " lies outside the file");
    }
    return Bytes(audio_.begin() + start, audio_.begin() + end);
}

Bytes ChunkTable::headerBytes(const std::vector<std::int64_t>& offsets, int count)
{
    ByteWriter header;
    for (int i = 0; i < count; ++i) {
        // Only the first count entries are written, so the added entry N never reaches the header.
        header.u32(static_cast<std::uint32_t>(offsets[static_cast<std::size_t>(i)]));
    }
    return header.take();
}

void ChunkTable::checkLine(int line, int first) const
{
    if (line < first || line >= lineCount()) {
        throw std::out_of_range("audio list line " + std::to_string(line) + " of " + std::to_string(lineCount()));
    }
}

ChunkEdit ChunkTable::replace(int line, const Bytes& chunk) const
{
    checkLine(line, 0);
    const std::int64_t start = offset(line);
    const std::int64_t end = offset(line + 1);
    Bytes audio(audio_.begin(), audio_.begin() + start);
    audio.insert(audio.end(), chunk.begin(), chunk.end());
    audio.insert(audio.end(), audio_.begin() + end, audio_.end());

    // Growing a chunk from 100 to 150 bytes gives a delta of 50, which moves entries line+1 … N −
    // 1 along.
    const std::int64_t delta = static_cast<std::int64_t>(chunk.size()) - (end - start);
    std::vector<std::int64_t> offsets = offsets_;
    for (int i = line + 1; i < count_; ++i) {
        offsets[static_cast<std::size_t>(i)] += delta;
    }
    return {headerBytes(offsets, count_), std::move(audio), 0};
}

ChunkEdit ChunkTable::insertAfter(int line) const
{
    checkLine(line, -1);
    // Entry line + 1 is repeated, so chunk line + 1 is empty and the later
    // chunks move one number up; the audio data stays as it is.
    std::vector<std::int64_t> offsets(offsets_.begin(), offsets_.begin() + (line + 2));
    offsets.insert(offsets.end(), offsets_.begin() + (line + 1), offsets_.end());
    return {headerBytes(offsets, count_ + 1), std::nullopt, 0};
}

ChunkEdit ChunkTable::remove(int line) const
{
    checkLine(line, 0);
    // On the extra-data line nothing is removed.
    const int k = line + 1 > count_ - 1 ? count_ - 1 - line : 1;
    const std::int64_t removedBytes = offset(line + k) - offset(line);
    std::optional<Bytes> audio;
    // For an empty chunk only the entry goes; the audio stays, and `audio` is nullopt.
    if (removedBytes > 0) {
        audio = Bytes(audio_.begin(), audio_.begin() + offset(line));
        audio->insert(audio->end(), audio_.begin() + offset(line + k), audio_.end());
    }
    std::vector<std::int64_t> offsets = offsets_;
    for (int i = line + k; i <= count_; ++i) {
        offsets[static_cast<std::size_t>(i - k)] = offset(i) - removedBytes;
    }
    return {headerBytes(offsets, count_ - k), std::move(audio), k};
}

} // namespace wolf::audio
