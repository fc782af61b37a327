#include "chunktable.h"

#include "chunktext.h"

#include "common/error.h"
#include "common/numbertext.h"

#include <algorithm>

namespace wolf::audio {

ChunkTable::ChunkTable(const Bytes& header, const Bytes& audio)
    : audio_(audio)
    , count_(static_cast<int>(header.size() / 4))
    , headerSize_(header.size())
{
    const ByteReader reader(header, "AUDIOHED");
    for (int i = 0; i < count_; ++i) {
        offsets_.push_back(reader.u32(static_cast<std::size_t>(4 * i)));
    }
    hasExtra_ = count_ > 0 && offsets_.back() < static_cast<std::int64_t>(audio_.size()) - 2;
    offsets_.push_back(hasExtra_ ? static_cast<std::int64_t>(audio_.size()) : 0);
}

void ChunkTable::validate(const std::filesystem::path& headerFile, const std::filesystem::path& audioFile) const
{
    if (headerSize_ == 0 || headerSize_ % 4 != 0) {
        throw FileError(headerFile, "not an audio header: its size of " + std::to_string(headerSize_)
                                        + " bytes is not a whole number of 4-byte offsets");
    }
    for (int i = 0; i + 1 < count_; ++i) {
        if (offsets_[i + 1] < offsets_[i]) {
            throw FileError(headerFile, "the offsets go backwards at chunk " + std::to_string(i));
        }
    }
    if (offsets_[count_ - 1] > static_cast<std::int64_t>(audio_.size())) {
        throw FileError(headerFile, "the offsets point beyond the end of " + audioFile.filename().string() + " ("
                                        + std::to_string(audio_.size()) + " bytes)");
    }
}

std::int64_t ChunkTable::offset(int entry) const
{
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
    const auto last = audio_.begin() + std::clamp(end, start, size);
    const std::string text = chunkText(std::span(first, last));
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
    const std::int64_t start = offset(line);
    const std::int64_t end = offset(line + 1);
    if (start > end || end > static_cast<std::int64_t>(audio_.size())) {
        throw FileError(audioFile, "chunk " + std::to_string(line) + " lies outside the file");
    }
    return Bytes(audio_.begin() + start, audio_.begin() + end);
}

Bytes ChunkTable::headerBytes(const std::vector<std::int64_t>& offsets, int count)
{
    ByteWriter header;
    for (int i = 0; i < count; ++i) {
        header.u32(static_cast<std::uint32_t>(offsets[static_cast<std::size_t>(i)]));
    }
    return header.take();
}

ChunkEdit ChunkTable::replace(int line, const Bytes& chunk) const
{
    const std::int64_t start = offset(line);
    const std::int64_t end = offset(line + 1);
    Bytes audio(audio_.begin(), audio_.begin() + start);
    audio.insert(audio.end(), chunk.begin(), chunk.end());
    audio.insert(audio.end(), audio_.begin() + end, audio_.end());

    const std::int64_t delta = static_cast<std::int64_t>(chunk.size()) - (end - start);
    std::vector<std::int64_t> offsets = offsets_;
    for (int i = line + 1; i < count_; ++i) {
        offsets[static_cast<std::size_t>(i)] += delta;
    }
    return {headerBytes(offsets, count_), std::move(audio), 0};
}

ChunkEdit ChunkTable::insertAfter(int line) const
{
    // Entry line + 1 is repeated, so chunk line + 1 is empty and the later
    // chunks move one number up; the audio data stays as it is.
    std::vector<std::int64_t> offsets(offsets_.begin(), offsets_.begin() + (line + 2));
    offsets.insert(offsets.end(), offsets_.begin() + (line + 1), offsets_.end());
    return {headerBytes(offsets, count_ + 1), std::nullopt, 0};
}

ChunkEdit ChunkTable::remove(int line) const
{
    // On the extra-data line nothing is removed.
    const int k = line + 1 > count_ - 1 ? count_ - 1 - line : 1;
    const std::int64_t removedBytes = offset(line + k) - offset(line);
    std::optional<Bytes> audio;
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
