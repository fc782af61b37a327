/*
 * Imports a chosen WAV file for the game. It keeps an unchanged copy and refuses any file whose
 * block alignment byte is not 1. It offers to resample any rate other than 6896 Hz, then writes
 * the resulting samples to the samples file that importedSamples reads back later.
 */
#include "soundimport.h"

#include "wavfile.h"

#include "common/files.h"

namespace wolf::page {

std::string resampleQuestion(std::uint32_t rate)
{
    return "Sound is " + std::to_string(rate) + "Hz. Resample to 6896 Hz?";
}

std::optional<ImportedSound> importSound(const std::filesystem::path& wavFile, const SoundImportFiles& files,
                                         Prompts& prompts)
{
    const Bytes wav = readFile(wavFile);
    // The copy is written before the check, so a refused file still replaces the previous copy.
    writeFileAtomic(files.copy, wav);
    if (ByteReader(wav, wavFile).u8(32) != 1) {
        prompts.tell(MessageKind::Error, notEightBitMonoMessage);
        return std::nullopt;
    }
    const WavLayout layout = inspectWav(wav, wavFile);
    ImportedSound sound;
    // The question comes only for another rate; answering No keeps the samples at their own rate.
    if (layout.rate != 6896 && prompts.ask(MessageKind::Confirmation, resampleQuestion(layout.rate))) {
        sound.samples = resampledTo6896(wav, layout);
        sound.durationLabel = "Resamp. " + soundDuration(static_cast<std::int64_t>(sound.samples.size()));
    } else {
        sound.samples = wavSamples(wav, layout);
        sound.durationLabel = soundDuration(static_cast<std::int64_t>(sound.samples.size()));
    }
    writeFileAtomic(files.samples, sound.samples);
    // The samples are still written and returned; the message only tells.
    if (sound.samples.size() > 65536) {
        prompts.tell(MessageKind::Error, soundTooLargeMessage);
    }
    return sound;
}

std::optional<Bytes> importedSamples(const SoundImportFiles& files)
{
    if (!fileExists(files.samples)) {
        return std::nullopt;
    }
    return readFile(files.samples);
}

} // namespace wolf::page
