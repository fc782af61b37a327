/*
 * Checks the descriptions text file model on its own, without a window: how its fixed-column lines
 * map onto the walls, door images, sprites and sounds of a page file, how it reads and writes
 * single-byte text, and how line edits move the D, O and S marker lines. The helpers build lines
 * in the file's column layout and small page files through the real builder and reader, so each
 * mapping test runs on a file the reader accepts.
 */
#include "pageeditor/items/descriptions.h"
#include "pageeditor/pagefile/pagebuilder.h"

#include "common/files.h"
#include "pageeditor/scriptedprompts.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::page {
namespace {

// A line in the file's layout: description (31), count (4), marker, comment.
std::string line(const std::string& description, int count = 0, char marker = ' ', const std::string& comment = "")
{
    // Pads or cuts the description to exactly 31 columns, so the count always starts at column 31:
    // "Grey stone" gets 21 spaces.
    std::string text = description;
    text.resize(31, ' ');
    // A zero count is written as four blanks, never as "0"; other counts are right-aligned in four
    // columns, so 4 becomes "   4".
    text += count ? std::string(4 - std::to_string(count).size(), ' ') + std::to_string(count) : "    ";
    text += marker;
    if (!comment.empty()) {
        // The comment starts six columns after the marker, at column 42; with no comment the line
        // ends at the marker.
        text += std::string(6, ' ') + comment;
    }
    return text;
}

PageFile fileWith(int walls, int sprites, int sounds)
{
    PageContents contents;
    // The tests read only item counts and positions from this file, not the content of its walls,
    // sprites or sounds.
    contents.walls.assign(static_cast<std::size_t>(walls), Bytes(16, 1));
    contents.sprites.assign(static_cast<std::size_t>(sprites), Bytes{1, 0, 1, 0, 6, 0, 0, 0});
    contents.sounds.assign(static_cast<std::size_t>(sounds), Bytes(10, 128));
    // Built and read back, so the mapping sees the page counts as the reader reports them.
    return readPageFile(buildPageFile(contents), "x");
}

TEST(Descriptions, MapsWallPairsDoorsSpritesAndSounds)
{
    std::vector<std::string> lines;
    // The count of 4 makes this first line cover walls 0 to 3, so wall 4 falls to the next line.
    lines.push_back(line("Grey stone", 4)); // two pairs: walls 0 … 3
    for (int j = 1; j < 40; ++j) {
        lines.push_back(line("wall " + std::to_string(j)));
    }
    lines.push_back(line("Door", 0, 'D'));
    for (int j = 41; j < 44; ++j) {
        lines.push_back(line("door " + std::to_string(j)));
    }
    lines.push_back(line("Guard standing", 8, 'O'));
    lines.push_back(line("Lamp"));
    // The S marker starts the sound lines: sound 0 is Shot, sound 1 is Door opens.
    lines.push_back(line("Shot", 0, 'S'));
    lines.push_back(line("Door opens"));
    const Descriptions descriptions(lines);
    const PageFile file = fileWith(106, 10, 2);
    const DescriptionMap map = descriptions.map(file);
    EXPECT_EQ(map.doorImages, 8);
    EXPECT_EQ(map.lineOfPointer[3], 0);
    EXPECT_EQ(map.lineOfPointer[4], 1);
    for (int w = 98; w < 106; ++w) {
        // Two door images per line: wall 101 gives 40 + 3 / 2 = 41.
        EXPECT_EQ(map.lineOfPointer[static_cast<std::size_t>(w)], 40 + (w - 98) / 2) << w;
    }
    EXPECT_EQ(map.lineOfPointer[106 + 7], 44);
    EXPECT_EQ(map.lineOfPointer[106 + 8], 45);
    // 56 elements, the same figure the summary reports.
    EXPECT_EQ(map.elements, 45 + 8 + 1 + 2);
    EXPECT_EQ(descriptions.summary(map), "48 lines,  8 Door lines (56 elements)");

    const ListItem sound{ItemKind::Sound, 1, 0, " sound     1", {}};
    // A matched item gets two spaces and the first 32 characters of its line, padding included.
    EXPECT_EQ(descriptions.listLine(sound, 200, map), " sound     1  " + line("Door opens").substr(0, 32));
    const ListItem sprite{ItemKind::Sprite, 9, 106 + 9, " sprite    9", {}};
    // Sprite 9 lies past the lines that cover sprites, so only the separator follows the item
    // text.
    EXPECT_EQ(descriptions.listLine(sprite, 200, map), " sprite    9  ");
    const ListItem wall{ItemKind::Wall, 1, 1, " wall      1", {}};
    EXPECT_EQ(descriptions.listLine(wall, 1, map), " wall      1  " + line("Grey stone").substr(0, 32));
}

TEST(Descriptions, SpearFlagNeedsTheLineToBeginWithSpear)
{
    // The flag holds when any line, here the second, begins with "Spear"; a line that only
    // contains the word does not count.
    EXPECT_TRUE(Descriptions({"x", "Spear of Destiny walls"}).spear());
    EXPECT_FALSE(Descriptions({"The Spear of Destiny"}).spear());
}

TEST(Descriptions, ReadsAndWritesUtf8FormsAsSingleBytes)
{
    test::TempFolder folder;
    const auto path = folder.writeText("d.txt", "Caf\xC3\xA9 \xE2\x82\xAC\r\n");
    const Descriptions descriptions = Descriptions::read(path);
    // Each multi-byte UTF-8 form becomes one byte, and the CRLF ending is dropped from the stored
    // line.
    EXPECT_EQ(descriptions.lines()[0], "Caf\xE9 \x80");
    descriptions.write(folder / "out.txt");
    // Writing turns each byte back into the same UTF-8 form and ends the line with CRLF again.
    EXPECT_EQ(test::readText(folder / "out.txt"), "Caf\xC3\xA9 \xE2\x82\xAC\r\n");
}

TEST(Descriptions, LineEditsKeepMarkersAndCounts)
{
    Descriptions descriptions(
        {line("Wall", 4), line("Door", 0, 'D'), line("Guard", 8, 'O'), line("Lamp"), line("Shot", 0, 'S', "loud")});
    // The door line has no written count, yet is shown as 2 when the second argument is true.
    EXPECT_EQ(DescriptionLine::shownCount(descriptions.lines()[1], true), 2);
    EXPECT_EQ(DescriptionLine::comment(descriptions.lines()[4]), "loud");

    descriptions.useLine(0, "Blue wall", 4, "note");
    EXPECT_EQ(descriptions.lines()[0], line("Blue wall", 4) + std::string(6, ' ') + "note");
    descriptions.useLine(3, "Lamp post", 3, "");
    EXPECT_EQ(DescriptionLine::count(descriptions.lines()[3]), 3);
    descriptions.useLine(2, "Guard", 8, "");
    // markers() holds line indices: rewriting the O line at index 2 keeps its marker there.
    EXPECT_EQ(descriptions.markers().objects, 2);

    ScriptedPrompts prompts({true});
    // The single scripted yes answers the warning; the O marker line is then refused, so the call
    // returns false.
    EXPECT_FALSE(descriptions.deleteLine(2, prompts));
    EXPECT_EQ(prompts.texts,
              (std::vector<std::string>{"Deleting lines can mess up the descriptions file. Continue anyway?",
                                        "This line can not be deleted"}));
    EXPECT_TRUE(descriptions.deleteLine(3, prompts)); // asked once per run only
    // Lamp is gone, leaving four lines, and the script needed no second answer.
    EXPECT_EQ(descriptions.lines().size(), 4u);

    descriptions.takeUndoCopy();
    descriptions.insertAbove(1);
    descriptions.insertBelow(0);
    EXPECT_EQ(descriptions.lines()[1], "new line");
    // The two inserted lines above it move the D line from index 1 to 3.
    EXPECT_EQ(descriptions.markers().doors, 3);
    descriptions.setMarker(1, 'D', false);
    EXPECT_EQ(descriptions.markers().doors, 1);
    descriptions.restoreUndoCopy();
    // The restore goes back to the four lines saved by takeUndoCopy, dropping the inserts and the
    // marker move.
    EXPECT_EQ(descriptions.lines().size(), 4u);
}

} // namespace
} // namespace wolf::page
