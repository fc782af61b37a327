/*
 * Checks the files that carry chunks between the editor and other instances or programs. It covers
 * the picture, demo and transfer note written for another instance, the start signal, and text
 * conversion to and from stored CRLF form in code page 437. It also covers pending imports and
 * export of each chunk type. Each test writes into a temporary work folder and reads the result
 * back from disk.
 */
#include "grapheditor/chunks/chunkexport.h"
#include "grapheditor/chunks/exchangefiles.h"
#include "grapheditor/chunks/pendingimport.h"
#include "grapheditor/chunks/textchunk.h"

#include "support/scripteddialogs.h"
#include "support/tempfolder.h"

#include "common/bmpreader.h"
#include "common/error.h"
#include "common/files.h"

#include <gtest/gtest.h>

namespace wolf::graph {
namespace {

IndexedImage twoColours()
{
    // A 3 by 2 picture of colour 1, with pixel (2, 1) set to colour 2.
    IndexedImage picture(3, 2, 1);
    picture.set(2, 1, 2);
    return picture;
}

Palette twoColourPalette()
{
    Palette palette;
    palette.set(1, {252, 0, 0});
    palette.set(2, {0, 0, 252});
    return palette;
}

// The files "from app" reads are the ones the selection wrote: the picture as
// its colours, the demo's bytes and the note naming the source.
TEST(ExchangeFiles, HandTheSelectionToAnotherInstance)
{
    test::TempFolder work;
    const ExchangeFiles exchange{work.path()};
    exchange.writePicture(twoColours(), twoColourPalette());
    // The BMP holds the palette colours, not the indices.
    const RgbImage picture = readBmp(readFile(work / "vga.bmp"), work / "vga.bmp");
    ASSERT_EQ(picture.width, 3);
    EXPECT_EQ(picture.at(0, 0), (Rgb{252, 0, 0}));
    EXPECT_EQ(picture.at(2, 1), (Rgb{0, 0, 252}));

    // The decoded file is copied to vga.dem unchanged.
    exchange.writeDemo(work.write("decoded", {1, 2, 3}));
    EXPECT_EQ(readFile(work / "vga.dem"), (Bytes{1, 2, 3}));

    exchange.writeTransfer("/games/wolf/VGAGRAPH.WL6", " 131 Picture  320  x 200");
    // The note holds the game's folder and the item line, here without its leading space and cut
    // to 14 characters.
    EXPECT_EQ(readLines(work / "trens.txt"), (std::vector<std::string>{"/games/wolf", "131 Picture  3"}));
    const ImportSource source = readTransferNote(exchange.transfer());
    EXPECT_EQ(source.file, "/games/wolf");
    EXPECT_EQ(source.item, "131 Picture  3");
}

TEST(ExchangeFiles, StartSignalCopiesTheSettingsAndIsWithdrawn)
{
    test::TempFolder work;
    const ExchangeFiles exchange{work.path()};
    // A missing settings file still leaves an empty signal file.
    exchange.announceStart(work / "wt.ini");
    EXPECT_TRUE(exchange.startAnnounced());
    EXPECT_TRUE(readFile(work / "grimbol.signal").empty());
    exchange.announceStart(work.writeText("wt.ini", "line 1\r\n"));
    // When the settings file exists, the signal is a copy of it.
    EXPECT_EQ(readFile(work / "grimbol.signal"), readFile(work / "wt.ini"));
    exchange.endAnnouncement();
    EXPECT_FALSE(exchange.startAnnounced());
}

TEST(TextPage, ShowsLinesAndStoresThemWithCarriageReturns)
{
    // CRLF and a lone LF both become one line break.
    EXPECT_EQ(textPageOf("Hi\r\n\r\n!\n"), u"Hi\n\n!\n");
    const Bytes stored{'H', 'i', '\r', '\n', '\r', '\n', '!'};
    // Each break is stored as CRLF, and no break is added at the end.
    EXPECT_EQ(storedText(u"Hi\n\n!", "VGAGRAPH.WL6", 140), stored);
    test::TempFolder work;
    exportText(u"Hi\n\n!", work / "text.txt");
    EXPECT_EQ(readFile(work / "text.txt"), stored);
}

TEST(TextPage, CharactersOutsideCodePage437AreRefusedNamingTheFile)
{
    test::TempFolder work;
    // The euro sign has no code page 437 byte.
    try {
        (void)storedText(u"price: \u20AC", "VGAGRAPH.WL6", 140);
        ADD_FAILURE() << "stored";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), "VGAGRAPH.WL6");
        // The error names the graphics file and the chunk number.
        EXPECT_NE(error.reason().find("chunk 140"), std::string::npos) << error.reason();
    }
    EXPECT_THROW(exportText(u"\u20AC", work / "text.txt"), FileError);
    // A refused export leaves no file behind.
    EXPECT_FALSE(fileExists(work / "text.txt"));
}

TEST(PendingImport, LogEntryNamesTheKindAndTheSource)
{
    PendingImport fromFile;
    fromFile.fromFile("/mods/face.bmp");
    // The chunk number is right-aligned in 6 columns, followed by the padded type, then { and the
    // source file.
    EXPECT_EQ(fromFile.logEntry(7, ChunkType::Picture, "   7 Picture  16  x  16"), "     7 Picture  {/mods/face.bmp");
    EXPECT_EQ(fromFile.logEntry(150, ChunkType::Demo, " 150*Demo level  1   3460 Bytes"),
              "   150 Demo     {/mods/face.bmp");

    PendingImport fromApp;
    fromApp.fromApp({"/games/sod", "131 Picture  3"});
    // For a chunk from another instance, the source is the item line followed by the folder.
    EXPECT_EQ(fromApp.logEntry(7, ChunkType::Picture, "   7 Picture  16  x  16"),
              "     7 Picture  {131 Picture  3/games/sod");
    fromApp.dropTransferLine();
    // Without the transfer line, only the folder remains.
    EXPECT_EQ(fromApp.logEntry(7, ChunkType::Picture, "   7 Picture  16  x  16"), "     7 Picture  {/games/sod");
}

TEST(PendingImport, StoredBytesComeFromTheSourceOfTheType)
{
    test::TempFolder work;
    test::ScriptedDialogs prompts;
    const Palette palette = twoColourPalette();
    const UseSources sources{u"A\nB", palette, work.write("vginn", {9, 8, 7}), "VGAGRAPH.WL6"};
    const PendingImport pending;
    // Text gets CRLF breaks, while a font comes from the file as it is.
    EXPECT_EQ(pending.storedBytes(ChunkType::Text, 140, sources, prompts), (Bytes{'A', '\r', '\n', 'B'}));
    EXPECT_EQ(pending.storedBytes(ChunkType::Font, 1, sources, prompts), (Bytes{9, 8, 7}));
    const Bytes paletteChunk = pending.storedBytes(ChunkType::Palette, 140, sources, prompts);
    ASSERT_EQ(paletteChunk.size(), 768U);
    // Entry 1's red, 252, is stored as 252 / 4 = 63 in the 768-byte chunk of three bytes per
    // entry.
    EXPECT_EQ(paletteChunk[3], 63);
}

TEST(ChunkExport, WritesEachTypeAsItsFile)
{
    test::TempFolder work;
    const Palette palette = twoColourPalette();
    const IndexedImage picture = twoColours();
    // The shown picture and palette, the text page, and the decoded bytes in vgexp.
    const ExportSources shown{&picture, palette, u"A\nB", work.write("vgexp", {5, 6})};
    exportChunk(ChunkType::Picture, shown, work / "picture.bmp");
    EXPECT_EQ(readBmp(readFile(work / "picture.bmp"), "picture.bmp").at(2, 1), (Rgb{0, 0, 252}));
    exportChunk(ChunkType::Text, shown, work / "text.txt");
    EXPECT_EQ(readFile(work / "text.txt"), (Bytes{'A', '\r', '\n', 'B'}));
    exportChunk(ChunkType::Palette, shown, work / "palette.pal");
    // Palettes are written as JASC-PAL text.
    EXPECT_EQ(readLines(work / "palette.pal").at(0), "JASC-PAL");
    exportChunk(ChunkType::Font, shown, work / "font.wsf");
    EXPECT_EQ(readFile(work / "font.wsf"), (Bytes{5, 6}));

    // A picture other than the one shown is written as its decoded bytes.
    const ExportSources notShown{nullptr, palette, u"", work / "vgexp"};
    exportChunk(ChunkType::Picture, notShown, work / "other.bmp");
    // With no picture shown, the decoded file is copied unchanged, here the bytes 5 and 6.
    EXPECT_EQ(readFile(work / "other.bmp"), (Bytes{5, 6}));
}

} // namespace
} // namespace wolf::graph
