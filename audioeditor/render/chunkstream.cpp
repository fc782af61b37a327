/*
 * Turns a checked chunk into 16-bit mono samples at 44100 Hz on demand. read fills the caller's
 * buffer step by step. startStep advances through the data, one byte per tick for sounds or one
 * 4-byte record for music, and sets how many samples the step lasts. produce renders those
 * samples, from the OPL chip for AdLib and music or from a square wave for the PC speaker. The
 * position, the remaining samples and the wave phase carry across calls, so one step may span
 * several reads.
 */
#include "chunkstream.h"

#include "oplchip.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wolf::audio {

namespace {

constexpr double timerClock = 1193180.0;
constexpr std::int16_t speakerLevel = 8000;
constexpr std::size_t musicRecord = 4;

// The instrument bytes behind the 6-byte sound header, in the order the
// game stores them, and the registers of channel 0 they go to.
void setInstrument(OplChip& chip, std::span<const std::uint8_t> chunk)
{
    constexpr std::size_t instrument = 6;
    constexpr std::array<int, 5> registers{0x20, 0x40, 0x60, 0x80, 0xE0};
    constexpr int carrier = 3;
    for (std::size_t k = 0; k < registers.size(); ++k) {
        chip.write(registers[k], chunk[instrument + 2 * k]);
        chip.write(registers[k] + carrier, chunk[instrument + 2 * k + 1]);
    }
    chip.write(0xC0, 0);
}

} // namespace

ChunkStream::ChunkStream(ChunkKind kind, Bytes chunk)
    : bytes_(std::move(chunk))
    , sound_(readChunkSound(kind, bytes_))
{
    if (kind == ChunkKind::AdLib || kind == ChunkKind::Music) {
        chip_ = std::make_unique<OplChip>();
    }
    // chip_ exists here because AdLib is one of the two kinds given a chip above.
    if (kind == ChunkKind::AdLib) {
        setInstrument(*chip_, sound_.chunk);
    }
}

ChunkStream::~ChunkStream() = default;

bool ChunkStream::startStep()
{
    const std::span<const std::uint8_t> data = sound_.data;
    if (sound_.kind == ChunkKind::Music) {
        if (next_ + musicRecord > data.size()) {
            return false;
        }
        chip_->write(data[next_], data[next_ + 1]);
        // The delay is in ticks, little-endian, at 63 samples per music tick. A delay of 0 leaves
        // stepLeft_ at 0, so read starts the next record at once and those register writes land
        // together.
        const auto delay = static_cast<std::uint64_t>(data[next_ + 2] | data[next_ + 3] << 8);
        stepLeft_ = delay * sound_.samplesPerTick();
        next_ += musicRecord;
        return true;
    }
    if (next_ >= data.size()) {
        return false;
    }
    const std::uint8_t value = data[next_++];
    // 44100 / 140 = 315 samples per sound tick.
    stepLeft_ = sound_.samplesPerTick();
    if (sound_.kind == ChunkKind::PcSpeaker) {
        speakerValue_ = value;
    } else if (value == 0) {
        chip_->write(0xB0, 0);
    } else {
        constexpr std::size_t blockByte = 22;
        chip_->write(0xA0, value);
        // A block byte of 4 gives (4 << 2) | 0x20 = 0x30.
        chip_->write(0xB0, ((sound_.chunk[blockByte] & 7) << 2) | 0x20);
    }
    return true;
}

void ChunkStream::produce(std::span<std::int16_t> out)
{
    if (chip_) {
        chip_->generate(out);
        return;
    }
    // Each tick's byte n > 0 sounds 1193180 / (n × 60) Hz; the wave keeps its
    // phase across ticks, as the speaker's timer does.
    if (speakerValue_ == 0) {
        std::ranges::fill(out, std::int16_t{0});
        return;
    }
    // This is the phase advance per sample. For n = 40, 1193180 / 2400 ≈ 497 Hz, which is ≈ 0.0113
    // per sample, about 89 samples a cycle.
    const double step = timerClock / (speakerValue_ * 60.0) / ChunkSound::sampleRate;
    for (std::int16_t& sample : out) {
        sample = phase_ < 0.5 ? speakerLevel : static_cast<std::int16_t>(-speakerLevel);
        phase_ += step;
        phase_ -= std::floor(phase_);
    }
}

std::size_t ChunkStream::read(std::span<std::int16_t> out)
{
    std::size_t done = 0;
    while (done < out.size()) {
        if (stepLeft_ == 0 && !startStep()) {
            break;
        }
        // Stays within both the step and the buffer; an unfinished step carries over to the next
        // read. read returns less than out.size() only once the data is exhausted, and across all
        // calls it yields sampleCount() samples.
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(stepLeft_, out.size() - done));
        produce(out.subspan(done, count));
        done += count;
        stepLeft_ -= count;
    }
    return done;
}

} // namespace wolf::audio
