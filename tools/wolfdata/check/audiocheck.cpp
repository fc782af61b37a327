#include "checks.h"

#include "audioeditor/chunktable.h"

#include "common/error.h"

namespace wolf::check {

void checkAudio(const GameSet& set, Findings& findings)
{
    const GameFile* audio = set.file(GameFileKind::Audiot);
    const GameFile* header = set.file(GameFileKind::Audiohed);
    if (!audio || !header) {
        return;
    }
    try {
        audio::ChunkTable(header->data, audio->data).validate(header->name, audio->name);
    } catch (const FileError& error) {
        findings.error(header->name, "", error.reason());
    }
}

} // namespace wolf::check
