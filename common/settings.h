#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wolf {

enum class EditorId { Brakmir, Selunta, Grimbol, Pavolti };

// The six-line `wt.ini` shared by the four editors of one work folder.
// Line 1: the game file any editor opened last; 2: the page-file editor's
// descriptions file; 3: the map editor's definitions file; 4: the palette
// file; 5: the VSWAP the map editor shows pictures from; 6: the classes file.
class SharedSettings {
public:
    static constexpr int lineCount = 6;
    static constexpr const char* fileName = "wt.ini";

    // A missing file gives six empty lines; a short one is padded with empty
    // lines, extra lines are ignored.
    static SharedSettings load(const std::filesystem::path& path);

    // As `load`, but a file whose first line names a game file that no
    // longer exists is deleted first, so the editor starts with its defaults.
    static SharedSettings loadDroppingStale(const std::filesystem::path& path);

    bool existed() const { return existed_; }
    const std::string& line(int number) const;
    void setLine(int number, std::string value);

    // The folder of line 1 (the whole line when it has no extension) and the
    // extension of line 1 (with its dot; empty when none).
    std::filesystem::path gameFolder() const;
    std::string gameExtension() const;

    // Written with CR LF line ends, atomically.
    void save(const std::filesystem::path& path) const;

private:
    std::vector<std::string> lines_ = std::vector<std::string>(lineCount);
    bool existed_ = false;
};

// The lines that hold other editors' per-game choices, emptied by `editor`
// when it writes for another game folder than the one read at start-up.
std::vector<int> linesEmptiedOnFolderChange(EditorId editor);

// The settings an editor writes: line 1 becomes the open game file, and the
// editor's lines to empty are emptied when the game folder changed.
SharedSettings settingsToWrite(const SharedSettings& readAtStart, EditorId editor,
                               const std::filesystem::path& openGameFile);

} // namespace wolf
