/*
 * Tests reading and writing definitions files. convertDefinitionsLines turns file lines into the
 * memory layout: it widens the oldest format with four-character codes, splits QT1 floor images,
 * adds 256 to object codes, reads '=' as '*' and drops empty lines. It also reports whether a
 * conversion is due to be saved. definitionsFileLines reverses this when saving, and
 * loadDefinitions reads a file and asks through a callback before writing a conversion back.
 */
#include "deflines.h"
#include "mapeditor/definitions/columns.h"
#include "mapeditor/definitions/definitionsfile.h"
#include "support/tempfolder.h"

#include "common/error.h"
#include "common/files.h"
#include "common/latin1.h"

#include <gtest/gtest.h>

namespace wolf::maps {

using wolf::test::defLine;

TEST(DefinitionsFile, OldestFormatIsWidenedAndItsSymbolsMoved)
{
    // Four-character codes, the symbol in what become columns 45-48.
    const DefinitionsReading reading = convertDefinitionsLines({
        "   0 12 and a comment",
        defLine(275, '_', "Guard", 0, 17, "comment").substr(2),
        defLine(1, ' ', "Stone").substr(2),
    });
    ASSERT_EQ(reading.lines.size(), 3U);
    EXPECT_TRUE(reading.conversionDue);
    // The header's 12 ends at column 19, and the rest of its text is gone.
    EXPECT_EQ(reading.lines[0], "     0 " + std::string(10, ' ') + "12");
    EXPECT_EQ(columns(reading.lines[1], 1, 7), "   275_");
    // After conversion the object line holds symbol 256 in columns 45-48 and the wall line holds
    // 0.
    EXPECT_EQ(columns(reading.lines[1], 45, 48), " 256");
    EXPECT_EQ(columns(reading.lines[1], 50, 56), "comment");
    EXPECT_EQ(columns(reading.lines[2], 45, 48), "   0");
}

TEST(DefinitionsFile, Qt1SplitsFloorCodeStructures)
{
    const DefinitionsReading reading = convertDefinitionsLines({
        "QT1  0 ",
        defLine(107, ' ', "Floor", 0x0305, 107),
        defLine(5, ' ', "Wall", 0x0305, 0),
    });
    EXPECT_TRUE(reading.conversionDue);
    // Image 0x0305 on floor code 107 is split, with the high byte 3 as the ceiling and the low
    // byte 5 as "0005" for the floor.
    EXPECT_EQ(columns(reading.lines[1], 36, 39), "   3") << "ceiling";
    EXPECT_EQ(columns(reading.lines[1], 40, 43), "0005") << "floor";
    EXPECT_EQ(numberIn(reading.lines[2], 36, 43), 0x0305) << "walls keep their image number";
}

TEST(DefinitionsFile, Qt2ObjectsGain256AndSavingTakesItBack)
{
    const std::vector<std::string> file = {
        "QT2  0    0   0   0                              game comment",
        defLine(19, '_', "10 Player start north"),
        defLine(1, ' ', "Grey stone"),
        defLine(640, '=', "51 Guard E idle"),
        defLine(20, '_', "10 Player start east"),
        defLine(2, ' ', "Grey stone, rough"),
    };
    // The file already uses the QT2 format, so nothing is due to be saved, yet object 19 still
    // reads as 275, its value plus 256.
    const DefinitionsReading reading = convertDefinitionsLines(file);
    EXPECT_FALSE(reading.conversionDue);
    EXPECT_EQ(reading.lines[1], defLine(275, '_', "10 Player start north"));
    // Saving puts the header first, then the solid lines in file order, then the objects back as
    // 19 and 20, then the '*' line, now written with '*'.
    EXPECT_EQ(reading.lines[3], defLine(640, '*', "51 Guard E idle")) << "\"=\" reads as \"*\"";

    // Saving groups solid, object and other lines and writes plane values.
    EXPECT_EQ(definitionsFileLines(reading.lines), (std::vector<std::string>{
                                                       file[0],
                                                       file[2],
                                                       file[5],
                                                       file[1],
                                                       file[4],
                                                       defLine(640, '*', "51 Guard E idle"),
                                                   }));
}

TEST(DefinitionsFile, HeaderIsTaggedAndTextConvertedWhenSaved)
{
    const std::vector<std::string> lines = {"QT1  0    0   0   0 old header", defLine(3, ' ', "Caf\xE9 wall")};
    const std::vector<std::string> written = definitionsFileLines(lines);
    // Only the tag changes from QT1 to QT2; the rest of the header is kept.
    EXPECT_EQ(written[0], "QT2  0    0   0   0 old header");
    EXPECT_EQ(written[1], latin1ToUtf8(lines[1]));
    // UTF-8 comes back as single-byte text.
    EXPECT_EQ(convertDefinitionsLines({"QT2  0 ", written[1]}).lines[1], lines[1]);
}

TEST(DefinitionsFile, SymbolsAreRightAlignedAndEmptyLinesDropped)
{
    const DefinitionsReading reading =
        convertDefinitionsLines({"QT2  0 ", "", "     5 Wall                       0   0   0 12  comment"});
    // The empty line is dropped. The symbol 12 is right-aligned into columns 45-48.
    ASSERT_EQ(reading.lines.size(), 2U);
    EXPECT_EQ(columns(reading.lines[1], 45, 48), "  12");
    // Empty input still yields one empty line.
    EXPECT_EQ(convertDefinitionsLines({}).lines, std::vector<std::string>{""});
}

TEST(DefinitionsFile, ConversionAsksAndSavesOnYes)
{
    const wolf::test::TempFolder folder;
    // This is an oldest-format file with CRLF endings. It is loaded once with a "no" answer and
    // once with a "yes".
    const std::string old = "   0 12\r\n" + defLine(275, '_', "Guard", 0, 17).substr(2) + "\r\n";
    for (const bool yes : {false, true}) {
        const auto path = folder.writeText(yes ? "yes.txt" : "no.txt", old);
        std::vector<std::string> asked;
        const Definitions definitions = loadDefinitions(path, [&](const std::string& text) {
            asked.push_back(text);
            return yes;
        });
        // The question names the file's path.
        EXPECT_EQ(asked, std::vector<std::string>{path.string() + " will be converted. Save result?"});
        EXPECT_EQ(definitions.lineOf(275, LineKind::Object), 1);
        const std::vector<std::string> onDisk = readLines(path);
        if (yes) {
            ASSERT_EQ(onDisk.size(), 2U);
            EXPECT_TRUE(onDisk[0].starts_with("QT2  0 "));
            // On "yes" the file is rewritten with a QT2 header, and the object is back at plane
            // value 19.
            EXPECT_EQ(columns(onDisk[1], 1, 7), "    19_") << "saved as an object plane value";
            EXPECT_EQ(columns(onDisk[1], 45, 48), " 256");
        } else {
            // On "no" the file stays byte for byte as it was.
            EXPECT_EQ(wolf::test::readText(path), old);
        }
    }
}

TEST(DefinitionsFile, CurrentFormatIsNotQuestioned)
{
    const wolf::test::TempFolder folder;
    const auto path = folder.writeText("d.txt", "QT2  0 \r\n    19_Start\r\n");
    // The callback fails the test if a file already in the current format triggers a question.
    const Definitions definitions = loadDefinitions(path, [](const std::string&) -> bool {
        ADD_FAILURE() << "no question expected";
        return false;
    });
    EXPECT_EQ(definitions.lineOf(275, LineKind::Object), 1);
    // A missing file throws FileError.
    EXPECT_THROW(loadDefinitions(folder / "missing.txt", [](const std::string&) { return false; }), FileError);
}

} // namespace wolf::maps
