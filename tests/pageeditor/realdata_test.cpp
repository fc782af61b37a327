/*
 * Checks the codecs against the real shareware page file and the game palette, which the fixture
 * reads before each test. Without that file the fixture skips. Sprites must decode, re-encode
 * under both packings to a column range the DOS scaler reads exactly, and decode back to the same
 * picture. Walls and sounds go out as BMP and WAV files and come back in unchanged, and replacing
 * a sound by itself must leave the file bytes identical. The supplied descriptions must give every
 * listed item a line, and the supplied templates must import cleanly.
 */
#include "common/bmpfile.h"
#include "pageeditor/items/descriptions.h"
#include "pageeditor/items/itemlist.h"
#include "pageeditor/media/pictureimport.h"
#include "pageeditor/media/soundimport.h"
#include "pageeditor/media/wavfile.h"
#include "pageeditor/pagefile/pagefile.h"
#include "pageeditor/pagefile/replace.h"
#include "pageeditor/pagefile/spritecodec.h"
#include "pageeditor/pagefile/spritecolumns.h"
#include "pageeditor/pagefile/spriteencoder.h"
#include "pageeditor/pagefile/wallcodec.h"

#include "common/files.h"
#include "common/palettefile.h"
#include "common/ui/qimages.h"
#include "pageeditor/scriptedprompts.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::page {
namespace {

class RealPageFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto path = test::realGameFile("VSWAP.WL1");
        if (!path) {
            // GTEST_SKIP ends SetUp here, so the test body is skipped and never sees an empty
            // file.
            GTEST_SKIP() << "the shareware VSWAP.WL1 is not present";
        }
        file = readPageFile(readFile(*path), *path);
        palette = readPaletteFile(test::sourceDataFolder() / "palettes" / "wolfenstein.pal");
    }

    PageFile file;
    Palette palette;
};

TEST_F(RealPageFile, EverySpriteDecodesAndSurvivesBothPackings)
{
    ASSERT_EQ(file.side, 64);
    // Sprites are the pages from firstSprite up to, but not including, firstSound. Unused pages
    // have nothing to decode.
    for (int k = file.firstSprite; k < file.firstSound; ++k) {
        if (!file.isUsed(k)) {
            continue;
        }
        const auto sprite = decodeSprite(file.chunk(k), file.side, {}, file.path);
        ASSERT_TRUE(sprite) << k;
        // usedSize equal to the stored length means the decoder reached the end of the chunk and
        // no trailing bytes were left unread.
        EXPECT_EQ(sprite->usedSize, file.length(k)) << k;
        for (Packing packing : {Packing::Tight, Packing::Light}) {
            const Bytes encoded = encodeSprite(sprite->picture, packing);
            // The first two words of the chunk are the left and right columns.
            EXPECT_EQ(dosScalerReading(encoded[0] | encoded[1] << 8, encoded[2] | encoded[3] << 8),
                      ScalerReading::Exact)
                << k;
            const auto again = decodeSprite(encoded, file.side, {}, file.path);
            ASSERT_TRUE(again) << k;
            EXPECT_EQ(again->picture, sprite->picture) << k;
        }
    }
}

// The game palette holds a few identical colours, which the nearest-colour
// rule brings to the lowest index: the walls come back looking the same, and
// in a palette of distinct colours with the same indices.
TEST_F(RealPageFile, WallsSurviveExportAndImport)
{
    Palette distinct;
    // Colour i is (i, 255 - i, 7). The first component differs for every index, so nearest-colour
    // matching has to return each index unchanged.
    for (int i = 0; i < Palette::size; ++i) {
        distinct.set(i, {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7});
    }
    test::TempFolder folder;
    for (int w = 0; w < file.firstSprite; ++w) {
        if (!file.isUsed(w)) {
            continue;
        }
        const IndexedImage wall = decodeWall(file.chunk(w), file.side);
        const auto exact = matchPicture(loadPicture(folder.write("a.bmp", bmpFile(wall, distinct))), 64, distinct);
        EXPECT_FALSE(exact.resized || exact.coloursAdjusted) << w;
        // The reimported picture must serialise to exactly the stored chunk bytes.
        EXPECT_EQ(wallColumns(exact.picture), Bytes(file.chunk(w).begin(), file.chunk(w).end())) << w;

        const auto game = matchPicture(loadPicture(folder.write("b.bmp", bmpFile(wall, palette))), 64, palette);
        EXPECT_FALSE(game.coloursAdjusted) << w;
        // Indices are compared by their colours, because duplicate colours may come back as a
        // different index.
        for (std::size_t i = 0; i < wall.pixels.size(); ++i) {
            ASSERT_EQ(palette[game.picture.pixels[i]], palette[wall.pixels[i]]) << w;
        }
    }
}

TEST_F(RealPageFile, SoundsSurviveExportAndImportAndReplacingByItselfChangesNothing)
{
    test::TempFolder folder;
    ScriptedPrompts prompts;
    int checked = 0;
    // With no scripted numbers, every draw returns 0.
    test::ScriptedRandom random({});
    for (const ListItem& item : readItemList(file, palette, {}, random, nullptr).items) {
        if (item.kind != ItemKind::Sound) {
            continue;
        }
        const int s = item.number;
        const auto samples = file.soundBytes(s);
        const auto sound =
            importSound(folder.write("s.wav", wavFile(samples)), {folder / "sound.wav", folder / "snd"}, prompts);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->samples, Bytes(samples.begin(), samples.end())) << s;
        // replaceSound returns the whole new file contents, so equality with file.data proves the
        // replacement changed nothing.
        EXPECT_EQ(replaceSound(file, s, sound->samples), file.data) << s;
        ++checked;
    }
    // This guards against the loop passing without checking anything, for example if no sound
    // items were listed.
    EXPECT_GT(checked, 10);
}

} // namespace
} // namespace wolf::page

namespace wolf::page {
namespace {

TEST_F(RealPageFile, SuppliedDescriptionsNameEveryItem)
{
    const Descriptions descriptions = Descriptions::read(test::sourceDataFolder() / "SELUNTA" / "wolfenstein.txt");
    EXPECT_FALSE(descriptions.spear());
    const DescriptionMap map = descriptions.map(file);
    EXPECT_EQ(map.elements, 53 + 436 + 46);
    // lineOfPointer is indexed by page number and gives a line index into lines().
    EXPECT_EQ(descriptions.lines()[static_cast<std::size_t>(map.lineOfPointer[98])].substr(0, 4), "Door");
    EXPECT_EQ(descriptions.lines()[static_cast<std::size_t>(map.lineOfPointer[106])].substr(0, 4), "Demo");
    test::ScriptedRandom random({});
    const ItemList list = readItemList(file, palette, {}, random, nullptr);
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        // lineOf returns a negative number when an item has no description line.
        EXPECT_GE(descriptions.lineOf(list.items[i], static_cast<int>(i), map), 0) << list.items[i].text;
    }
    EXPECT_TRUE(Descriptions::read(test::sourceDataFolder() / "SELUNTA" / "spear.txt").spear());
}

TEST(SuppliedTemplates, ImportWithoutMessagesInTheGamePalette)
{
    const Palette palette = readPaletteFile(test::sourceDataFolder() / "palettes" / "wolfenstein.pal");
    for (const char* name : {"newwal.bmp", "newspr.bmp"}) {
        // Both templates must match the game palette as they are, with no resizing and no colour
        // adjustment.
        const ImportedPicture picture = matchPicture(loadPicture(test::sourceDataFolder() / name), 64, palette);
        EXPECT_FALSE(picture.resized || picture.coloursAdjusted) << name;
    }
    const ImportedPicture sprite = matchPicture(loadPicture(test::sourceDataFolder() / "newspr.bmp"), 64, palette);
    // The sprite template must hold at least one opaque pixel, since encoding an empty picture
    // throws.
    EXPECT_NO_THROW(encodeSprite(sprite.picture, Packing::Tight));
}

} // namespace
} // namespace wolf::page
