#pragma once

#include "pagefile.h"

#include <filesystem>

namespace wolf::page {

// The editor never edits the game file in place: it works on its own numbered
// copy ("vswap" + n) in the work folder. Every change is written to "vswapwk"
// first and then copied over the work copy; "vsw" keeps the state before the
// latest change for undo; "vswpny" marks that an instance has a file open.
class WorkCopy {
public:
    explicit WorkCopy(std::filesystem::path workFolder);

    // Removes copies left by crashed runs (when no instance holds "vswpny"),
    // creates "vswpny", takes the instance's name at the first open, copies
    // the game file over the work copy and notes the backup and the 1.0 data.
    void open(const std::filesystem::path& gameFile);

    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& gameFile() const { return gameFile_; }
    const std::filesystem::path& folder() const { return folder_; }
    bool isOpen() const { return !path_.empty(); }
    bool backupExists() const { return backupExists_; }
    // A "MAPTEMP.*" file beside the game file marks version 1.0 data.
    bool version10() const { return version10_; }

    PageFile read() const;

    // Copies the work copy to "vsw" before a change.
    void takeUndo() const;
    // Writes the rebuilt file as "vswapwk" and copies it over the work copy.
    void commit(const Bytes& rebuilt) const;
    // Copies "vsw" back over the work copy.
    void undo() const;

    // Deletes the work copy, "vswapwk", "vsw" and "vswpny".
    void close();

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::filesystem::path gameFile_;
    bool backupExists_ = false;
    bool version10_ = false;
};

} // namespace wolf::page
