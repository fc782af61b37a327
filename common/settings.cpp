#include "settings.h"

#include "files.h"

#include <stdexcept>

namespace wolf {

namespace {

std::size_t indexOf(int number)
{
    // Line numbers count from 1 and run to 6, so `line(0)` or `line(7)` throws out_of_range
    // instead of reaching past the vector.
    if (number < 1 || number > SharedSettings::lineCount) {
        throw std::out_of_range("wt.ini has no line " + std::to_string(number));
    }
    return static_cast<std::size_t>(number - 1);
}

} // namespace

SharedSettings SharedSettings::load(const std::filesystem::path& path)
{
    SharedSettings settings;
    if (!fileExists(path)) {
        return settings;
    }
    const std::vector<std::string> lines = readLines(path);
    for (std::size_t i = 0; i < lines.size() && i < settings.lines_.size(); ++i) {
        settings.lines_[i] = lines[i];
    }
    // Set only after a file was read, so for a missing file `existed()` stays false and
    // `loadDroppingStale` has nothing to delete.
    settings.existed_ = true;
    return settings;
}

SharedSettings SharedSettings::loadDroppingStale(const std::filesystem::path& path)
{
    const SharedSettings settings = load(path);
    if (settings.existed() && !fileExists(settings.line(1))) {
        removeFileQuietly(path);
        return SharedSettings();
    }
    return settings;
}

const std::string& SharedSettings::line(int number) const
{
    return lines_[indexOf(number)];
}

void SharedSettings::setLine(int number, std::string value)
{
    lines_[indexOf(number)] = std::move(value);
}

std::filesystem::path SharedSettings::gameFolder() const
{
    const std::filesystem::path path(line(1));
    // "C:/game/GAMEMAPS.WL6" gives "C:/game"; a line such as "C:/game" with no extension is taken
    // as the folder itself.
    return path.has_extension() ? path.parent_path() : path;
}

std::string SharedSettings::gameExtension() const
{
    return std::filesystem::path(line(1)).extension().string();
}

void SharedSettings::save(const std::filesystem::path& path) const
{
    writeLinesAtomic(path, lines_);
}

std::vector<int> linesEmptiedOnFolderChange(EditorId editor)
{
    switch (editor) {
    case EditorId::Brakmir:
        return {2};
    case EditorId::Selunta:
        return {3};
    case EditorId::Grimbol:
        return {2, 3};
    case EditorId::Pavolti:
        return {2, 3, 4};
    }
    // Reached only for a value outside the four enumerators, which empties no lines.
    return {};
}

SharedSettings settingsToWrite(const SharedSettings& readAtStart, EditorId editor,
                               const std::filesystem::path& openGameFile)
{
    SharedSettings out = readAtStart;
    if (std::filesystem::path(readAtStart.line(1)).parent_path() != openGameFile.parent_path()) {
        for (const int number : linesEmptiedOnFolderChange(editor)) {
            out.setLine(number, "");
        }
    }
    out.setLine(1, openGameFile.string());
    return out;
}

} // namespace wolf
