#pragma once

#include "common/prompts.h"

#include "common/bytes.h"

#include <filesystem>
#include <optional>
#include <string>

namespace wolf::page {

inline const std::string notEightBitMonoMessage = "Soundfile must be 8 bit mono";
inline const std::string soundTooLargeMessage = "Soundfile larger than 64KB";
inline const std::string importSoundFirstMessage = "Please import a soundfile";
std::string resampleQuestion(std::uint32_t rate);

struct ImportedSound {
    Bytes samples;             // what "snd" now holds, 6896 Hz
    std::string durationLabel; // "Resamp. 1.2 sec" or "1.2 sec"
};

// Where an instance keeps its imported sound: an unchanged copy of the WAV
// file ("sound.wav") and the samples as converted for the game ("snd").
struct SoundImportFiles {
    std::filesystem::path copy;
    std::filesystem::path samples;
};

// Imports a WAV file: writes its copy and its converted samples. A file that
// is not 8-bit mono is refused with its message and the samples file keeps
// its content (nothing returned). Throws FileError for a file without a
// "data" tag or one too short.
std::optional<ImportedSound> importSound(const std::filesystem::path& wavFile, const SoundImportFiles& files,
                                         Prompts& prompts);

// The converted samples of the last import; nothing when there is none yet.
std::optional<Bytes> importedSamples(const SoundImportFiles& files);

} // namespace wolf::page
