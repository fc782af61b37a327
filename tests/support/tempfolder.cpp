/*
 * Creates a uniquely named folder for each TempFolder under the system temporary folder and
 * deletes it again on destruction. It also writes whole files into the folder and reads files
 * back, as bytes or as text.
 */
#include "tempfolder.h"

#include "common/files.h"

#include <atomic>
#include <unistd.h>

namespace wolf::test {

TempFolder::TempFolder()
{
    // The process id and this per-process counter keep folders apart between test processes and
    // between instances in one process, e.g. "wolftest-4242-0", then "wolftest-4242-1".
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path()
            / ("wolftest-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears anything left under the same name by an earlier process that had the same id, so each
    // test starts empty.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps the destructor from throwing when the removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(const std::string& name, const Bytes& data) const
{
    const std::filesystem::path file = path_ / name;
    // A name may hold subfolders, such as "a/b.bin", and these are created before the file is
    // written.
    std::filesystem::create_directories(file.parent_path());
    writeFileAtomic(file, data);
    return file;
}

std::filesystem::path TempFolder::writeText(const std::string& name, const std::string& text) const
{
    return write(name, Bytes(text.begin(), text.end()));
}

std::string readText(const std::filesystem::path& path)
{
    const Bytes data = readFile(path);
    return std::string(data.begin(), data.end());
}

} // namespace wolf::test
