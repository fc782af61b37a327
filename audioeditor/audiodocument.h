#pragma once

#include "audiopair.h"
#include "chunktable.h"

#include "common/filedocument.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wolf {
class Clock;
}

namespace wolf::audio {

// The game audio file the editor has open, as the window and the command
// line work on it: the work copies "auhed" + n and "audio" + n with their
// undo point, the change count, the second source of chunks (another audio
// file or one chunk file), save with backup, restore, and the log. File
// problems throw FileError; a question answered No gives Outcome::Declined.
class AudioDocument {
public:
    AudioDocument(std::filesystem::path workFolder, const Clock& clock);

    // Work copy 0 is the header, 1 the audio file (the order they are saved in).
    static WorkCopyNames workCopyNames();

    // Reads and checks the pair first: a bad pair throws and leaves the open
    // file as it was. Then takes the work copies and copies the pair in.
    void open(const std::filesystem::path& audioFile);
    bool isOpen() const { return table_.has_value(); }

    const std::filesystem::path& gameAudio() const { return gameAudio_; }
    const std::filesystem::path& gameHeader() const { return gameHeader_; }
    const ChunkTable& table() const { return *table_; }
    std::vector<std::string> lines() const;
    std::string summary() const;
    std::vector<std::string> listFile() const;
    // The bytes of list line `line` of the open file (Export selected).
    Bytes lineBytes(int line) const;

    int changeCount() const { return files_.changeCount(); }
    bool canUndo() const { return files_.canUndo(); }
    bool hasBackup() const;
    // Both game files as edited, saved or not ("Test in game").
    std::vector<GameFileContents> currentFiles() const { return files_.currentFiles(); }

    // The second source. Loading clears the previous one first; a refused
    // file throws and leaves it empty, naming no file.
    void loadSecondAudio(const std::filesystem::path& audioFile);
    void loadChunkFile(const std::filesystem::path& chunkFile);
    const std::vector<std::string>& secondLines() const { return secondLines_; }
    const std::filesystem::path& secondFile() const { return secondFile_; }
    bool chunkFileMode() const { return chunkFileMode_; }
    // The second audio file's chunks (none in chunk-file mode) and the chunk
    // file's bytes (empty otherwise).
    const ChunkTable* secondTable() const { return second_ ? &*second_ : nullptr; }
    const Bytes& chunkFileBytes() const { return chunkFileBytes_; }

    // The edits: each sets the undo point, rewrites the work copies, counts
    // one change and logs it.
    void replace(int target, int source);
    void insertAfter(int line);
    void remove(int line);
    void undo();

    Outcome save(Prompts& prompts);
    Outcome restore(Prompts& prompts);

    const ToolLog& log() const { return files_.log(); }
    ToolLog& log() { return files_.log(); }

    // Deletes the work copies and the editor's work-folder files.
    void close();

private:
    void apply(const ChunkEdit& edit, const std::string& entry);
    void clearSecond();
    void reread();

    FileDocument files_;
    std::optional<ChunkTable> table_;
    std::optional<ChunkTable> second_;
    std::vector<std::string> secondLines_;
    Bytes chunkFileBytes_;
    std::filesystem::path gameAudio_;
    std::filesystem::path gameHeader_;
    std::filesystem::path secondFile_;
    bool chunkFileMode_ = false;
};

} // namespace wolf::audio
