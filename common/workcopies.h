#pragma once

#include "bytes.h"
#include "instancelock.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wolf {

// The names an editor gives its files in the work folder.
struct WorkCopyNames {
    // One game file the editor works on: its numbered work copy prefix + n,
    // the undo copy kept before each change, and whether the "wk" file that
    // every change passes through is numbered too (prefix + n + "wk") or
    // shared (prefix + "wk"), and whether the undo copy is the instance's own
    // (undo + n) or shared (undo).
    struct Copy {
        std::string prefix;
        std::string undo;
        bool numberedWk = true;
        bool numberedUndo = false;
    };
    std::vector<Copy> copies;
    // The empty marker that exists while an instance has a file open; none
    // when empty.
    std::string marker;
    // Further work-folder files of the editor, deleted on close.
    std::vector<std::string> closeFiles;
    // Work files only one instance uses, numbered like its copies (name + n).
    std::vector<std::string> privateFiles;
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
    std::filesystem::path file(const std::string& name) const { return folder_ / name; }
    // One of the private files: name + n.
    std::filesystem::path privateFile(const std::string& name) const { return numbered(name, number_); }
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

    // On close: deletes the work copies, their "wk" files, the undo copies,
    // the close files and the marker, and gives up the number.
    void removeAll();

private:
    std::filesystem::path numbered(const std::string& prefix, int number) const;
    std::filesystem::path lockFile(int number) const;
    std::vector<std::filesystem::path> filesOf(int number) const;
    void removeEndedInstances() const;
    void release();

    std::filesystem::path folder_;
    WorkCopyNames names_;
    int number_ = -1;
    std::optional<InstanceLock> lock_;
};

} // namespace wolf
