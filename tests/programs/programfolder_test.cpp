#include "common/files.h"
#include "common/workfiles.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace wolf {

namespace {

using Snapshot = std::map<std::filesystem::path, Bytes>;

// The programs and the supplied data of the build's program folder, copied
// into `folder`: a program folder of their own, free of other runs' files.
void copyProgramFolder(const std::filesystem::path& folder)
{
    const std::filesystem::path built = WOLF_PROGRAM_DIR;
    for (const char* program : programNames) {
        if (fileExists(built / program)) {
            std::filesystem::copy(built / program, folder / program);
        }
    }
    for (const char* supplied : suppliedNames) {
        if (std::filesystem::exists(built / supplied)) {
            std::filesystem::copy(built / supplied, folder / supplied, std::filesystem::copy_options::recursive);
        }
    }
}

Snapshot snapshot(const std::filesystem::path& folder)
{
    Snapshot files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[std::filesystem::relative(entry.path(), folder)] = readFile(entry.path());
        }
    }
    return files;
}

std::string quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

} // namespace

// Every editor starts twice at once from one program folder (the second one
// finds the first one's start-up files) and each saves a picture of its
// window and quits. Every program and supplied file is still there and
// unchanged afterwards.
TEST(ProgramFolder, StartingEveryEditorTwiceLeavesEveryProgramFileAsItWas)
{
    test::TempFolder folder;
    const std::filesystem::path programs = folder / "bin";
    std::filesystem::create_directories(programs);
    copyProgramFolder(programs);
    const Snapshot before = snapshot(programs);
    for (const char* program : {"brakmir", "selunta", "grimbol", "pavolti"}) {
        ASSERT_TRUE(before.count(program)) << program << " was not built";
    }

    for (const char* program : {"brakmir", "selunta", "grimbol", "pavolti"}) {
        const std::string run = "QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 timeout 120 "
                                + quoted(programs / program) + " --screenshot ";
        const std::string command = "(" + run + quoted(folder / (std::string(program) + "1.png")) + " & " + run
                                    + quoted(folder / (std::string(program) + "2.png")) + " & wait) >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        for (const char* shot : {"1.png", "2.png"}) {
            EXPECT_TRUE(fileExists(folder / (program + std::string(shot)))) << program << " did not start";
        }
    }

    const Snapshot after = snapshot(programs);
    for (const auto& [file, bytes] : before) {
        const auto now = after.find(file);
        ASSERT_NE(now, after.end()) << file << " is gone";
        EXPECT_TRUE(now->second == bytes) << file << " was changed";
    }
}

} // namespace wolf
