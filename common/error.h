#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace wolf {

// A failure of a file operation or of reading a file's contents. Every core
// throws this; the windows catch it at the handler and show it as an error box.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& path, const std::string& reason);

    const std::filesystem::path& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path path_;
    std::string reason_;
};

} // namespace wolf
