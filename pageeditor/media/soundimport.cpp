#include "soundimport.h"

#include "wavfile.h"

#include "common/files.h"

namespace wolf::page {

std::string resampleQuestion(std::uint32_t rate)
{
    return "Sound is " + std::to_string(rate) + "Hz. Resample to 6896 Hz?";
}

std::optional<ImportedSound> importSound(const std::filesystem::path& wavFile, const std::filesystem::path& workFolder,
                                         Prompts& prompts)
{
    const std::filesystem::path copy = workFolder / "sound.wav";
    const Bytes wav = readFile(wavFile);
    writeFileAtomic(copy, wav);
    if (ByteReader(wav, wavFile).u8(32) != 1) {
        prompts.tell(MessageKind::Error, notEightBitMonoMessage);
        return std::nullopt;
    }
    const WavLayout layout = inspectWav(wav, wavFile);
    ImportedSound sound;
    if (layout.rate != 6896 && prompts.ask(MessageKind::Confirmation, resampleQuestion(layout.rate))) {
        sound.samples = resampledTo6896(wav, layout);
        sound.durationLabel = "Resamp. " + soundDuration(static_cast<std::int64_t>(sound.samples.size()));
    } else {
        sound.samples = wavSamples(wav, layout);
        sound.durationLabel = soundDuration(static_cast<std::int64_t>(sound.samples.size()));
    }
    writeFileAtomic(workFolder / "snd", sound.samples);
    if (sound.samples.size() > 65536) {
        prompts.tell(MessageKind::Error, soundTooLargeMessage);
    }
    return sound;
}

std::optional<Bytes> importedSamples(const std::filesystem::path& workFolder)
{
    const std::filesystem::path snd = workFolder / "snd";
    if (!fileExists(snd)) {
        return std::nullopt;
    }
    return readFile(snd);
}

} // namespace wolf::page
