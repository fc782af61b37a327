/*
 * Runs wolfdata's "vga replace" on a sample graphics set and checks that a file whose type does
 * not match the chunk is refused: exit status 1, a message naming the file, the chunk and both
 * types, and no output folder.
 */
#include "tools/wolfdata/samplegame.h"

#include "common/files.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace wolf {
namespace {

int runVga(const std::string& arguments, const std::filesystem::path& output)
{
    const std::string command =
        std::string("'") + WOLFDATA_PROGRAM + "' vga " + arguments + " > '" + output.string() + "' 2>&1";
    // Builds the same shell command as the savegame runner: quoted paths, both streams redirected,
    // status decoded.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A BMP is no font: `replace` names the file, the chunk and both types and
// writes nothing.
TEST(VgaReplaceCommand, AFileOfAnotherTypeIsRefused)
{
    test::TempFolder dir;
    cli::writeSampleGraphics({dir.path(), false});
    // The leading "BM" marks a BMP, which is enough for the file to be taken as a picture.
    const auto picture = dir.write("picture.bmp", Bytes{'B', 'M', 1, 2, 3, 4, 5, 6});
    const auto output = dir / "out.txt";
    const std::string graph = (dir / "VGAGRAPH.WL6").string();
    EXPECT_EQ(
        runVga("replace '" + graph + "' 1 '" + picture.string() + "' --out '" + (dir / "out").string() + "'", output),
        1);
    EXPECT_EQ(test::readText(output),
              "wolfdata: " + picture.string() + ": it is a picture, and chunk 1 is a font: nothing was stored\n");
    // The --out folder must not exist after the refusal.
    EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

} // namespace
} // namespace wolf
