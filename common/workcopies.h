#pragma once

#include "bytes.h"
#include "instancelock.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wolf {

// The names an editor gives its files in the work folder. Every file is the
// instance's own, numbered with its number n, unless it is listed by name as
// an exchange file, shared on purpose between the instances of the editor.
struct WorkCopyNames {
    // One game file the editor works on: its work copy prefix + n, the "wk"
    // file every change passes through (prefix + n + "wk") and the undo copy
    // kept before each change (undo + n; none when empty).
    struct Copy {
        std::string prefix;
        std::string undo;
    };
    std::vector<Copy> copies;
    // Further files only one instance uses: name + n, the number going before
    // the extension ("sound.wav" gives "sound0.wav").
    std::vector<std::string> privateFiles;
    // Files handed between running instances. They are removed on close only
    // when no other instance of the editor lives, since one could still read
    // them.
    std::vector<std::string> exchangeFiles;
    // The empty marker that exists while an instance has a file open; none
    // when empty. Shared like the exchange files.
    std::string marker;
};

// An editor's work copies of the game files it has open. Instances running
// from one work folder each keep their own numbered copies; n is the smallest
// number from 0 that no living instance uses. Every change is written to the
// "wk" files first and then over the work copies; one undo point keeps the
// copies as they were before the latest change.
//
// Whether an instance lives is known from a lock on prefix + n + ".lock" that
// it holds while it has the number: copies whose lock can be taken were left
// behind by an instance that ended without closing, and are removed.
class WorkCopies {
public:
    WorkCopies(std::filesystem::path workFolder, WorkCopyNames names);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path file(std::string_view name) const { return folder_ / std::string(name); }
    // One of the private files: name + n, the number before the extension.
    std::filesystem::path privateFile(std::string_view name) const;
    bool claimed() const { return number_ >= 0; }
    int number() const { return number_; }

    // Gives up the number held so far (deleting its copies), removes the
    // copies of ended instances, creates the marker and takes the smallest
    // free number.
    void claim();

    std::filesystem::path copy(std::size_t index) const;
    std::filesystem::path wk(std::size_t index) const;
    std::filesystem::path undoCopy(std::size_t index) const;

    // Copies the game files (in the order of the names) over the work copies,
    // all of them or none.
    void copyIn(const std::vector<std::filesystem::path>& gameFiles) const;
    Bytes read(std::size_t index) const;

    // Writes the new contents (nothing for a copy that stays as it is) to the
    // "wk" files, then over the work copies, all of them or none.
    void commit(const std::vector<std::optional<Bytes>>& contents) const;

    void setUndoPoint() const;
    bool hasUndo() const;
    // Puts the undo point back over the work copies and drops it.
    void undo() const;
    void dropUndo() const;

    // Whether an instance other than this one holds a number, and so may
    // read the exchange files.
    bool otherInstanceLives() const;

    // On close: deletes the work copies, their "wk" files, the undo copies and
    // the private files and gives up the number; the exchange files and the
    // marker go too when no other instance lives.
    void removeAll();

private:
    std::filesystem::path numbered(std::string_view prefix, int number) const;
    std::filesystem::path numberedBeforeExtension(std::string_view name, int number) const;
    std::filesystem::path lockFile(int number) const;
    bool hasUndoCopy(std::size_t index) const;
    std::vector<std::filesystem::path> filesOf(int number) const;
    void removeEndedInstances() const;
    void release();

    std::filesystem::path folder_;
    WorkCopyNames names_;
    int number_ = -1;
    std::optional<InstanceLock> lock_;
};

} // namespace wolf
