#pragma once

#include "common/bytes.h"
#include "common/instancelock.h"
#include "common/privatefolder.h"

#include <filesystem>
#include <optional>
#include <string>

namespace wolf::game {

// A copy of a game folder to test in, so the user's folder is never written:
// a folder of its own under this user's scratch folder, holding the game's
// files in `game()` and the run's logs beside it. It is removed with the
// object; folders left by processes that ended without removing theirs are
// removed by the next one made.
class ScratchGame {
public:
    // This user's folder for scratch games under the temporary folder:
    // made readable by this user only, refused when it is anything else.
    static std::filesystem::path userFolder(const std::filesystem::path& temporaryFolder);

    // Copies the files (not the subfolders) of `gameFolder` into a new
    // scratch folder under `userFolder`. Throws FileError naming what
    // could not be read or written.
    ScratchGame(const std::filesystem::path& gameFolder, const std::filesystem::path& userFolder);

    const std::filesystem::path& game() const { return game_; }
    const std::filesystem::path& logs() const { return folder_.path(); }

    // Puts `contents` in place of the game file `name` (a bare file name,
    // as the game folder spells it).
    void put(const std::string& name, const Bytes& contents) const;

    // Removes the scratch folders under `userFolder` whose owner has ended.
    static void removeLeftOvers(const std::filesystem::path& userFolder);

private:
    PrivateFolder folder_;
    std::optional<InstanceLock> owner_;
    std::filesystem::path game_;
};

} // namespace wolf::game
