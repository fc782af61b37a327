#pragma once

#include "common/bytes.h"

#include <filesystem>

namespace wolf::audio {

// The audio editor's files in the work folder. Each instance keeps its own
// numbered work copies "audio" + n and "auhed" + n with their "wk" files; the
// undo copies "aud"/"auh", the marker "audi" and the file "chunk" are shared
// by the instances of one folder.
class WorkFiles {
public:
    explicit WorkFiles(std::filesystem::path workFolder);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path audio() const;
    std::filesystem::path header() const;
    std::filesystem::path audioWk() const;
    std::filesystem::path headerWk() const;
    std::filesystem::path undoAudio() const { return folder_ / "aud"; }
    std::filesystem::path undoHeader() const { return folder_ / "auh"; }
    std::filesystem::path chunk() const { return folder_ / "chunk"; }
    std::filesystem::path marker() const { return folder_ / "audi"; }

    // Deletes this instance's work copies; removes the copies left behind by
    // crashed runs when no instance keeps the marker; creates the marker and
    // takes the smallest free instance number; then copies the game pair in.
    void open(const std::filesystem::path& gameAudio, const std::filesystem::path& gameHeader);

    // Copies a game pair over the work copies.
    void copyIn(const std::filesystem::path& gameAudio, const std::filesystem::path& gameHeader);

    Bytes readAudio() const;
    Bytes readHeader() const;

    // Every change is written to the "wk" files first, then copied over the
    // work copies, so a failure leaves the previous state.
    void commit(const Bytes& header, const Bytes* audio);

    void setUndoPoint();
    bool hasUndo() const;
    void undo();

    // Deletes the work copies, their "wk" files, "aud", "auh", "audi" and "chunk".
    void removeAll();

private:
    void removeWorkCopies();

    std::filesystem::path folder_;
    int number_ = -1;
};

} // namespace wolf::audio
