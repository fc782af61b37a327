/*
 * Tests adding, replacing, listing and exporting page-file items. gappedGame builds a page file
 * with vacant wall pointers, a door pair, three sprites, two sounds and spare sound entries, and
 * Fixture opens it in a temporary folder as a PageDocument. addItems and useItem take answers from
 * ScriptedPrompts, and the tests read the file back after each call to see what moved. Failed or
 * declined operations are checked to leave the bytes as they were and, where a backup would be
 * made, no backup file. readItemList, fileSummary and exportItem are run on files built in memory.
 */
#include "pageeditor/items/additems.h"
#include "pageeditor/items/itemlist.h"
#include "pageeditor/items/useitem.h"
#include "pageeditor/media/exportfiles.h"
#include "pageeditor/pagefile/pagebuilder.h"

#include "common/files.h"
#include "pageeditor/scriptedprompts.h"
#include "support/fakes.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::page {
namespace {

// Walls 0 … 5 used, 6 … 9 vacant, 10 … 11 the door pair; three sprites, two sounds.
PageContents gappedGame()
{
    PageContents contents;
    // Walls 6 to 9 are empty and so vacant; every other wall is filled with its index + 1, so
    // walls 10 and 11 hold 11 and 12.
    for (int i = 0; i < 12; ++i) {
        contents.walls.push_back(i >= 6 && i < 10 ? Bytes{} : Bytes(4096, static_cast<std::uint8_t>(i + 1)));
    }
    IndexedImage sprite(64, 64, transparentIndex);
    sprite.set(30, 30, 5);
    for (int i = 0; i < 3; ++i) {
        // Each sprite is one pixel of index 5 on a transparent 64 × 64 picture.
        contents.sprites.push_back(encodeSprite(sprite, Packing::Tight));
    }
    // The 5000-byte sound spans two 4096-byte pages; the 300-byte one needs one.
    contents.sounds = {Bytes(5000, 100), Bytes(300, 200)};
    contents.spareSoundEntries = 4;
    return contents;
}

UseRequest useOn(ItemKind kind, int number, const IndexedImage* picture = nullptr, const RgbImage* preview = nullptr)
{
    UseRequest request;
    request.item = {kind, number};
    request.picture = picture;
    request.preview = preview;
    return request;
}

Bytes bytesOf(std::span<const std::uint8_t> bytes)
{
    return Bytes(bytes.begin(), bytes.end());
}

struct Fixture {
    test::TempFolder folder;
    test::FixedClock clock;
    PageDocument document{folder.path(), clock};
    // Filled with index 9, so an added wall's first byte is 9.
    IndexedImage wallPicture{64, 64, 9};

    explicit Fixture(const PageContents& contents)
    {
        // The document reads the file back from the folder, so file() sees each saved change.
        document.open(folder.write("VSWAP.TST", buildPageFile(contents)));
    }
    PageFile file() const { return document.read(); }
};

TEST(AddItems, FillsVacantWallPointersWhenAsked)
{
    Fixture fixture(gappedGame());
    const PageFile before = fixture.file();
    ScriptedPrompts prompts({true, true});
    const AddOutcome outcome =
        addItems(fixture.document, before, {ItemKind::Wall, 10, 1, &fixture.wallPicture}, prompts);
    EXPECT_TRUE(outcome.added);
    EXPECT_EQ(prompts.texts, (std::vector<std::string>{
                                 "There are 4 vacant wall pointers. Do you want to fill them up(No extra walls added)?",
                                 "The new items will be added as the last of walls. Continue?"}));
    // The four vacant pointers are filled as two pairs, with no pointer added.
    EXPECT_EQ(outcome.logLines, std::vector<std::string>(2, "   Added a new pair of walls"));
    const PageFile after = fixture.file();
    EXPECT_EQ(after.pointerCount, before.pointerCount);
    for (int w = 6; w < 10; ++w) {
        EXPECT_EQ(after.chunk(w)[0], 9) << w;
    }
    // The door wall keeps its place and content.
    EXPECT_EQ(after.chunk(10)[0], 11);
    EXPECT_EQ(after.soundBytes(1)[0], 200);
    // The backup vsw0 holds the file as it was before the change.
    EXPECT_EQ(readFile(fixture.folder / "vsw0"), before.data);
}

TEST(AddItems, PairInFrontOfTheDoorsRenumbersThem)
{
    PageContents contents = gappedGame();
    // Without vacant walls the doors become walls 6 and 7.
    contents.walls.erase(contents.walls.begin() + 6, contents.walls.begin() + 10);
    Fixture fixture(contents);
    const PageFile before = fixture.file();
    ScriptedPrompts prompts({true});
    addItems(fixture.document, before, {ItemKind::Wall, 6, 2, &fixture.wallPicture}, prompts);
    const PageFile after = fixture.file();
    // Two pairs add four walls in front of the doors, moving sprites and sounds four pointers on.
    EXPECT_EQ(after.firstSprite, before.firstSprite + 4);
    EXPECT_EQ(after.firstSound, before.firstSound + 4);
    EXPECT_EQ(after.chunk(6)[0], 9);
    EXPECT_EQ(after.chunk(9)[0], 9);
    // The old doors now sit at 10 and 11 with their contents 11 and 12.
    EXPECT_EQ(after.chunk(10)[0], 11); // the old door walls 6 and 7
    EXPECT_EQ(after.chunk(11)[0], 12);
    EXPECT_EQ(after.sounds, before.sounds);
    EXPECT_EQ(after.soundBytes(0)[4999], 100);
}

TEST(AddItems, SpritesAndSoundsGoLast)
{
    Fixture fixture(gappedGame());
    IndexedImage sprite(64, 64, transparentIndex);
    sprite.set(1, 1, 77);
    ScriptedPrompts prompts({true});
    const PageFile before = fixture.file();
    addItems(fixture.document, before, {ItemKind::Sprite, 0, 3, &sprite}, prompts);
    PageFile after = fixture.file();
    EXPECT_EQ(after.firstSound, before.firstSound + 3);
    // The new sprites come after the old ones, so the last sprite sits just before the first
    // sound.
    EXPECT_EQ(bytesOf(after.chunk(after.firstSound - 1)), encodeSprite(sprite, Packing::Tight));

    ScriptedPrompts again({true});
    addItems(fixture.document, after, {ItemKind::Sound, 1, 2, nullptr}, again);
    const PageFile withSounds = fixture.file();
    EXPECT_EQ(withSounds.pointerCount, after.pointerCount + 2);
    // Two one-byte sounds of value 128 follow the two old ones.
    EXPECT_EQ(withSounds.lastSoundIndex, 3);
    ASSERT_GE(withSounds.sounds.size(), 4u);
    EXPECT_EQ(withSounds.sounds[2].length, 1);
    EXPECT_EQ(withSounds.soundBytes(2)[0], 128);
    EXPECT_EQ(withSounds.soundBytes(3)[0], 128);
    EXPECT_EQ(withSounds.soundBytes(1)[299], 200);
    test::ScriptedRandom random({});
    const ItemList list = readItemList(withSounds, Palette{}, {}, random, nullptr);
    EXPECT_EQ(list.sounds, 4);
}

TEST(AddItems, NoLeavesTheFileAlone)
{
    Fixture fixture(gappedGame());
    const PageFile before = fixture.file();
    ScriptedPrompts prompts({false});
    // A declined prompt returns added false, writes nothing and makes no backup.
    EXPECT_FALSE(addItems(fixture.document, before, {ItemKind::Sound, 0, 1, nullptr}, prompts).added);
    EXPECT_EQ(fixture.file().data, before.data);
    EXPECT_FALSE(fileExists(fixture.folder / "vsw0"));
}

TEST(UseItem, QuestionsAndRefusals)
{
    Fixture fixture(gappedGame());
    const PageFile file = fixture.file();
    const Palette palette;
    IndexedImage wallLike(64, 64, 3);
    // Palette entry 255 is black here; a red preview has no transparent pixel.
    RgbImage redPreview(128, 128);
    std::fill(redPreview.pixels.begin(), redPreview.pixels.end(), Rgb{255, 0, 0});
    ScriptedPrompts no({false});
    const UseRequest sprite = useOn(ItemKind::Sprite, 1, &wallLike, &redPreview);
    EXPECT_FALSE(useItem(fixture.document, file, sprite, palette, no));
    EXPECT_EQ(no.texts.front(), "May be a wall image. Continue?");

    ScriptedPrompts tell;
    EXPECT_FALSE(useItem(fixture.document, file, useOn(ItemKind::Sound, 0), palette, tell));
    UseRequest tooLong = useOn(ItemKind::Sound, 0);
    // One byte over 15 × 4096 = 61440.
    tooLong.sound = Bytes(61441, 1);
    EXPECT_FALSE(useItem(fixture.document, file, tooLong, palette, tell));
    // A fully opaque sprite of noise takes 4740 bytes, more than a page.
    IndexedImage opaque(64, 64);
    for (std::size_t i = 0; i < opaque.pixels.size(); ++i) {
        opaque.pixels[i] = static_cast<std::uint8_t>(i * 7 % 254);
    }
    // Noise avoiding index 255 has no transparent run, so the sprite outgrows a page.
    ASSERT_EQ(encodeSprite(opaque, Packing::Light).size(), 4740u);
    UseRequest opaqueSprite = useOn(ItemKind::Sprite, 1, &opaque);
    opaqueSprite.packing = Packing::Light;
    EXPECT_FALSE(useItem(fixture.document, file, opaqueSprite, palette, tell));
    ASSERT_EQ(tell.texts.size(), 3u);
    EXPECT_EQ(tell.texts[0], "Please import a soundfile");
    EXPECT_EQ(tell.texts[1], "The sound has 61441 bytes; the game plays digitised sounds of at most 61440 bytes (15 "
                             "pages). Shorten it. Nothing was replaced.");
    EXPECT_EQ(tell.texts[2], "The sprite takes 4740 bytes; the game holds a sprite in one page of at most 4096 bytes. "
                             "Make some of its pixels transparent (index 255) and try again. Nothing was replaced.");
    // None of the refusals changed the file.
    EXPECT_EQ(fixture.file().data, file.data);

    const UseRequest wall = useOn(ItemKind::Wall, 2, &wallLike);
    EXPECT_TRUE(useItem(fixture.document, file, wall, palette, tell));
    EXPECT_EQ(fixture.file().chunk(2)[100], 3);
    EXPECT_EQ(spriteLargeQuestion(0x1234), "Spritedata large: 001234. Continue?");
    EXPECT_EQ(replacementLogLine(" wall      2  Grey stone", {"/g/VSWAP.WL6", "wall      5"}),
              "   wall      2  Grey stone" + std::string(10, ' ') + " {wall      5 /g/VSWAP.WL6");
}

TEST(ItemList, ListsUsedItemsAndStopsOnRequest)
{
    const PageFile file = readPageFile(buildPageFile(gappedGame()), "x");
    test::ScriptedRandom random({});
    const ItemList list = readItemList(file, Palette{}, {}, random, nullptr);
    // 12 wall pointers minus the 4 vacant ones give 8 used walls.
    EXPECT_EQ(list.walls, 8);
    EXPECT_EQ(list.sprites, 3);
    EXPECT_EQ(list.sounds, 2);
    EXPECT_EQ(list.items[8].text, " sprite    0");
    // Sound 0 spans two pointers, so sound 1, item 12, starts at firstSound + 2.
    EXPECT_EQ(list.items[12].pointer, file.firstSound + 2);
    EXPECT_EQ(fileSummary(file, list),
              (std::vector<std::string>{"Filesize: " + std::to_string(file.data.size()) + " B", "Pointers: 19",
                                        " Walls:  8 of 12", " Sprites:3 of 3", " Sounds: 2 of 6"}));
    // A progress callback returning false stops the read and leaves no items.
    const ItemList stopped = readItemList(file, Palette{}, {}, random, [](int) { return false; });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_TRUE(stopped.items.empty());
}

} // namespace
} // namespace wolf::page

namespace wolf::page {
namespace {

TEST(ExportItem, WritesSaveSelectedFilesAndSkipsUndecodableSprites)
{
    PageContents contents = gappedGame();
    // The first sprite column equals the last column, so the sprite cannot be decoded.
    contents.sprites.push_back(Bytes{0, 0, 0, 0, 8, 0, 0, 0}); // columns 0 … 0: not decodable
    const PageFile file = readPageFile(buildPageFile(contents), "x");
    test::TempFolder folder;
    // With the name default, files are named by kind and number alone: wall0010.bmp, 64 × 64 bytes
    // plus a 1078-byte 8-bit bitmap header.
    EXPECT_TRUE(exportItem(file, ItemKind::Wall, 10, folder / "default", Palette{}));
    EXPECT_EQ(readFile(folder / "wall0010.bmp").size(), 64u * 64 + 1078);
    EXPECT_TRUE(exportItem(file, ItemKind::Sound, 1, folder / "mod", Palette{}));
    // With the name mod the prefix comes first: 300 sound bytes behind a 44-byte WAV header.
    EXPECT_EQ(readFile(folder / "modsound0001.wav").size(), 300u + 44);
    EXPECT_TRUE(exportItem(file, ItemKind::Sprite, 0, folder / "default", Palette{}));
    // Sprite 3 is the undecodable one: false, and no file is written.
    EXPECT_FALSE(exportItem(file, ItemKind::Sprite, 3, folder / "default", Palette{}));
    EXPECT_FALSE(fileExists(folder / "sprite0003.bmp"));
}

} // namespace
} // namespace wolf::page
