#pragma once

#include <filesystem>
#include <string>

namespace wolf {

// A new folder of this process's own under `parent`, named `prefix` and a
// random part, readable by this user only; removed with its contents with
// the object. Throws FileError when it cannot be made.
class PrivateFolder {
public:
    PrivateFolder(const std::filesystem::path& parent, const std::string& prefix);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace wolf
