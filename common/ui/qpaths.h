#pragma once

#include <QString>

#include <filesystem>

namespace wolf {

// Paths to and from Qt text in the platform's own encoding, so folder and file
// names with any characters survive the way through the windows.
inline QString toQString(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

inline std::filesystem::path toPath(const QString& text)
{
    return std::filesystem::path(text.toStdU16String());
}

} // namespace wolf
