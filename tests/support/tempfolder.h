#pragma once

#include "common/bytes.h"

#include <filesystem>
#include <string>

namespace wolf::test {

// A fresh folder under the system's temporary folder, removed with its
// contents when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::filesystem::path write(const std::string& name, const Bytes& data) const;
    std::filesystem::path writeText(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

std::string readText(const std::filesystem::path& path);

} // namespace wolf::test
