/*
 * Tests saving maps. Each compression must reopen to the same levels, and MAPTEMP refuses Carmack.
 * Floors can be ignored, and a missing MAPHEAD can be created. Backups are offered, overwritten
 * and restored, an RLEW file keeps its signature, and plane size words come out true. Files are
 * built with the fixture and opened through openPath with seed 11. They are then saved through
 * saveMaps, writeGameFiles or buildSavedFiles, reopened, and compared level by level with
 * expectSameLevels. ScriptedDialogs scripts the expected questions and messages in order, with the
 * answers to give.
 */
#include "mapfixture.h"

#include "mapeditor/codecs/rlew.h"
#include "mapeditor/mapfile/levelcount.h"
#include "mapeditor/mapfile/levelheader.h"
#include "mapeditor/mapfile/mapsave.h"

#include "common/backup.h"
#include "common/error.h"
#include "common/files.h"

#include "support/scripteddialogs.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

std::unique_ptr<MapFile> openPath(const std::filesystem::path& path)
{
    OpenResult result = test::openMap(path, 11);
    return std::move(result.file);
}

std::filesystem::path writeMap(const test::TempFolder& folder, Layout layout,
                               const std::vector<test::FixtureLevel>& levels, bool withMaphead = true)
{
    const auto fixture = test::uncompressedMap(layout, levels);
    const std::string ext = ".WL6";
    // The map and MAPHEAD share the .WL6 extension and the folder, where the opener finds MAPHEAD
    // in these tests.
    const auto path = folder.write((layout == Layout::Maptemp ? "MAPTEMP" : "GAMEMAPS") + ext, fixture.map);
    if (withMaphead) {
        folder.write("MAPHEAD" + ext, fixture.maphead());
    }
    return path;
}

void expectSameLevels(const MapFile& a, const MapFile& b)
{
    ASSERT_EQ(a.levelCount(), b.levelCount());
    // Levels are matched by list position, so the two files may store them in different orders.
    for (int list = 0; list < a.levelCount(); ++list) {
        LevelBuffer left;
        LevelBuffer right;
        a.store().load(a.store().filePositionOf(list), left, {});
        b.store().load(b.store().filePositionOf(list), right, {});
        ASSERT_EQ(left.width(), right.width());
        ASSERT_EQ(left.height(), right.height());
        ASSERT_EQ(left.planes(), right.planes());
        EXPECT_EQ(a.store().name(list), b.store().name(list));
        for (int p = 0; p < left.planes(); ++p) {
            for (int y = 0; y < left.height(); ++y) {
                for (int x = 0; x < left.width(); ++x) {
                    ASSERT_EQ(left.cell(p, x, y), right.cell(p, x, y)) << "level " << list << " plane " << p;
                }
            }
        }
    }
}

std::vector<test::FixtureLevel> threeLevels()
{
    // Mixed sizes and plane counts: 64 × 64 and 48 × 40 with three planes, and 64 × 64 with two.
    return {test::roomsLevel("One", 1), test::roomsLevel("Two", 2, 48, 40), test::roomsLevel("Three", 3, 64, 64, 2)};
}

} // namespace

TEST(MapSave, EveryCompressionReopensToTheSameLevels)
{
    for (const Compression compression : {Compression::None, Compression::Rlew, Compression::Carmack}) {
        for (const Layout layout : {Layout::Gamemaps, Layout::Maptemp}) {
            if (layout == Layout::Maptemp && compression == Compression::Carmack) {
                continue; // refused: see MaptempIsNeverWrittenWithCarmack
            }
            test::TempFolder folder;
            const auto path = writeMap(folder, layout, threeLevels());
            // The source is the uncompressed fixture in every case, so each pass converts from
            // None.
            const auto original = openPath(path);
            original->setSaveCompression(compression);
            test::ScriptedDialogs questions;
            // The question says "no" compression for None and "new <name>" compression for the
            // others.
            const std::string name = compression == Compression::None ? "no" : "new " + compressionName(compression);
            questions
                .expectAsk(MessageKind::Confirmation,
                           "When gamemaps are saved, it will be with " + name + " compression and !ID! tags. Save now?",
                           true)
                .expectAsk(MessageKind::Confirmation, "No backup. Create one?", false)
                .expectTell(MessageKind::Information, "Maps saved");
            const SaveResult result = saveMaps(*original, false, questions, {});
            EXPECT_TRUE(result.saved);
            EXPECT_EQ(result.logEntry, "   " + path.filename().string() + " Saved");
            // The backup offer was declined, so none may exist.
            EXPECT_FALSE(hasBackup(path));
            const auto saved = openPath(path);
            // The reopened file must be detected as the compression it was saved with.
            EXPECT_EQ(saved->sourceCompression(), compression) << compressionKey(compression);
            expectSameLevels(*original, *saved);
            const Bytes bytes = readFile(path);
            // Every save here replaces the fixture's "TESTMAPS" signature with this one.
            EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "BRAKMIR:");
        }
    }
}

// Version 1.0 expands MAPTEMP with RLEW alone: Carmack is refused before
// anything changes, and a Carmack MAPTEMP another tool wrote is saved as RLEW.
TEST(MapSave, MaptempIsNeverWrittenWithCarmack)
{
    test::TempFolder folder;
    const auto path = writeMap(folder, Layout::Maptemp, threeLevels());
    const auto map = openPath(path);
    EXPECT_FALSE(map->gameReads(Compression::Carmack));
    const std::string refusal = "version 1.0 reads MAPTEMP with RLEW expansion only, so it cannot be saved with "
                                "Carmack compression; choose rlew or no compression";
    try {
        map->setSaveCompression(Compression::Carmack);
        ADD_FAILURE() << "Carmack accepted";
    } catch (const FileError& error) {
        EXPECT_EQ(error.reason(), refusal);
        EXPECT_EQ(error.path(), path);
    }
    // The refusal left the save compression as it was.
    EXPECT_EQ(map->saveCompression(), Compression::None);
    EXPECT_THROW((void)buildSavedFiles(*map, Compression::Carmack, false), FileError);

    std::vector<std::size_t> offsets;
    // Builds a Carmack MAPTEMP straight from the store, so the refusal in setSaveCompression is
    // never met; offsets receives each level's position for the MAPHEAD.
    const Bytes carmack = map->store().convertAll(PlaneMode::CarmackCompress, false, offsets);
    test::TempFolder other;
    // A separate folder keeps this MAPHEAD from replacing the one beside the first file.
    other.write("MAPHEAD.WL6", map->store().maphead(offsets));
    const auto reopened = openPath(other.write("MAPTEMP.WL6", carmack));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->sourceCompression(), Compression::Carmack);
    // Opening a Carmack MAPTEMP picks RLEW as the save compression, and the save question says so.
    EXPECT_EQ(reopened->saveCompression(), Compression::Rlew);
    EXPECT_EQ(saveQuestion(reopened->saveCompression(), reopened->sourceCompression(), false),
              "When gamemaps are saved, it will be with new rlew compression and !ID! tags. Save now?");
}

TEST(MapSave, IgnoringFloorsWritesUniformThirdPlanes)
{
    test::TempFolder folder;
    const auto path = writeMap(folder, Layout::Gamemaps, {test::roomsLevel("One", 1)});
    const auto map = openPath(path);
    map->setSaveCompression(Compression::Carmack);
    test::ScriptedDialogs questions;
    questions
        .expectAsk(MessageKind::Confirmation,
                   "When gamemaps are saved, it will be with new Carmack compression and !ID! tags, "
                   "ignoring floor/ceiling structures. Save now?",
                   true)
        .expectAsk(MessageKind::Confirmation, "No backup. Create one?", false)
        .expectTell(MessageKind::Information, "Maps saved");
    // The true argument ignores floor/ceiling structures, as the expected question states.
    saveMaps(*map, true, questions, {});
    const Bytes bytes = readFile(path);
    const ByteReader reader(bytes, path);
    // The last level's header sits 42 bytes before the end: a 38-byte header followed by the
    // 4-byte tag.
    const auto header = LevelHeader::read(reader, bytes.size() - 42);
    // The third plane shrinks to the 10 bytes compared below, whatever the level's floor codes
    // were.
    EXPECT_EQ(header.planeLength[2], 10);
    EXPECT_EQ(Bytes(bytes.begin() + header.planeOffset[2], bytes.begin() + header.planeOffset[2] + 10),
              (Bytes{8, 0, 0, 0x20, 0xCD, 0xAB, 0, 0x10, 0, 0}));
}

TEST(MapSave, MaptempWithoutMapheadGetsOneOfOneHundredEntries)
{
    // Both answers are tried, each in a fresh folder.
    for (const bool create : {true, false}) {
        test::TempFolder folder;
        // The map is written without a MAPHEAD.
        const auto path = writeMap(folder, Layout::Maptemp, threeLevels(), false);
        const auto map = openPath(path);
        test::ScriptedDialogs questions;
        questions.expectAsk(MessageKind::Confirmation, "No mapheadfile. Save a created?", create);
        const SaveResult result = writeGameFiles(*map, false, questions);
        EXPECT_EQ(result.mapheadWritten, create);
        ASSERT_EQ(fileExists(map->mapheadPath()), create);
        if (create) {
            const Bytes head = readFile(map->mapheadPath());
            // 402 bytes: a leading word and 100 32-bit offsets.
            ASSERT_EQ(head.size(), 402u);
            const ByteReader reader(head, "maphead");
            // The first level's header sits at byte 8, right after the 8-byte signature.
            EXPECT_EQ(reader.i32(2), 8);
            // The third level's offset lies beyond the second's.
            EXPECT_GT(reader.i32(10), reader.i32(6));
            // Entries past the three levels hold -1, from the fourth at byte 14 to the hundredth
            // at byte 398.
            EXPECT_EQ(reader.i32(14), -1);
            EXPECT_EQ(reader.i32(398), -1);
        }
    }
}

TEST(MapSave, OffersTheBackupAndLogsIt)
{
    test::TempFolder folder;
    const auto path = writeMap(folder, Layout::Gamemaps, threeLevels());
    const Bytes oldMap = readFile(path);
    const Bytes oldHead = readFile(folder / "MAPHEAD.WL6");
    const auto map = openPath(path);
    bool stored = false;
    test::ScriptedDialogs questions;
    questions
        .expectAsk(MessageKind::Confirmation,
                   "When gamemaps are saved, it will be with no compression and !ID! tags. Save now?", true)
        .expectAsk(MessageKind::Confirmation, "No backup. Create one?", true)
        .expectTell(MessageKind::Information, "Maps saved");
    // A completed save runs the callback; the declined save below fails the test if it does.
    EXPECT_EQ(saveMaps(*map, false, questions, [&] { stored = true; }).logEntry, "   GAMEMAPS.WL6 Saved with backup");
    EXPECT_TRUE(stored);
    // The backups hold both files as they were before the save.
    EXPECT_EQ(readFile(backupPathOf(path)), oldMap);
    EXPECT_EQ(readFile(backupPathOf(folder / "MAPHEAD.WL6")), oldHead);

    // Read once a backup exists; the second save names it in both its overwrite question and its
    // log entry.
    const std::string description = backupDescription(path);
    test::ScriptedDialogs again;
    again
        .expectAsk(MessageKind::Confirmation,
                   "When gamemaps are saved, it will be with no compression and !ID! tags. Save now?", true)
        .expectAsk(MessageKind::Confirmation, "Overwrite " + description + "?", true)
        .expectTell(MessageKind::Information, "Maps saved");
    EXPECT_EQ(saveMaps(*map, false, again, {}).logEntry,
              "   GAMEMAPS.WL6 Saved with backup overwriting " + description);

    test::ScriptedDialogs declined;
    declined.expectAsk(MessageKind::Confirmation,
                       "When gamemaps are saved, it will be with no compression and !ID! tags. Save now?", false);
    const Bytes current = readFile(path);
    // Declining the first question stops the save before anything is stored or written.
    EXPECT_FALSE(
        saveMaps(*map, false, declined, [] { FAIL() << "nothing is stored when the save is declined"; }).saved);
    EXPECT_EQ(readFile(path), current);
}

TEST(MapSave, RestoreCopiesBothBackupsBackAndMayDeleteThem)
{
    test::TempFolder folder;
    const auto path = writeMap(folder, Layout::Gamemaps, threeLevels());
    const auto head = folder / "MAPHEAD.WL6";
    const Bytes oldMap = readFile(path);
    const Bytes oldHead = readFile(head);
    // Backs up both files, then spoils them, so the restore has something to undo.
    makeBackups({path, head});
    writeFileAtomic(path, Bytes{1, 2, 3});
    writeFileAtomic(head, Bytes{4});
    // The description is taken before the restore, because answering yes to deletion below removes
    // the backup it describes.
    const std::string description = backupDescription(path);

    test::ScriptedDialogs declined;
    declined.expectAsk(MessageKind::Confirmation, "Restore from " + description + "?", false);
    // Declining leaves the spoiled files as they are.
    EXPECT_FALSE(restoreFromBackup(path, head, declined));
    EXPECT_EQ(readFile(path), (Bytes{1, 2, 3}));

    test::ScriptedDialogs questions;
    questions.expectAsk(MessageKind::Confirmation, "Restore from " + description + "?", true)
        .expectAsk(MessageKind::Confirmation, "Delete backup?", true);
    EXPECT_TRUE(restoreFromBackup(path, head, questions));
    EXPECT_EQ(readFile(path), oldMap);
    EXPECT_EQ(readFile(head), oldHead);
    EXPECT_EQ(finishRestore(path, head, description, questions),
              "   GAMEMAPS.WL6 Restored from " + description + " (deleted)");
    EXPECT_FALSE(hasBackup(path));
    EXPECT_FALSE(hasBackup(head));
}

TEST(MapSave, AnRlewFileKeepsItsOwnSignature)
{
    test::TempFolder folder;
    const auto path = writeMap(folder, Layout::Gamemaps, threeLevels());
    const auto map = openPath(path);
    map->setSaveCompression(Compression::Rlew);
    test::ScriptedDialogs questions;
    // The empty script means this call is expected to ask and tell nothing here.
    writeGameFiles(*map, false, questions);
    Bytes bytes = readFile(path);
    // Gives the RLEW file a signature that no save in these tests writes, to see whether a resave
    // keeps it.
    std::copy_n("OWNSIGN!", 8, bytes.begin());
    writeFileAtomic(path, bytes);
    const auto rlew = openPath(path);
    ASSERT_EQ(rlew->sourceCompression(), Compression::Rlew);
    writeGameFiles(*rlew, false, questions);
    // The resaved file is byte for byte the one read, signature included.
    EXPECT_EQ(readFile(path), bytes);
}

// A level whose RLEW stream runs past width × height words and whose planes
// disagree on their size word L1 (found by the fuzzer): the game stops
// expanding at the end of the plane and ignores L1. A save without
// compression must stop there too, or its planes outgrow the level, and must
// write true L1s, or the saved MAPHEAD is not trusted.
TEST(MapSave, AnUncompressedSaveStopsEachPlaneAtTheLevelsEnd)
{
    constexpr int side = 8;
    // 128 bytes per plane: 8 × 8 cells of two bytes each.
    constexpr std::uint16_t planeBytes = side * side * 2;
    test::FixtureMap fixture;
    ByteWriter out;
    out.append(std::string("TESTMAPS"));
    LevelHeader header;
    header.width = side;
    header.height = side;
    header.setName("Overlong");
    // MAPTEMP layout: the header's space is reserved at byte 8 and filled in after the planes.
    out.append(Bytes(LevelHeader::size, 0));
    // Plane 0 runs 104 words of 1, 40 past the 64 cells. Plane 1 fills exactly 64 cells with 0.
    // Plane 2 runs 65 copies of the tag word, one too many.
    const std::uint16_t runs[3][2] = {{side * side + 40, 1}, {side * side, 0}, {side * side + 1, 0xABCD}};
    for (std::size_t p = 0; p < 3; ++p) {
        header.planeOffset[p] = static_cast<std::int32_t>(out.size());
        // Plane 1 declares 7 instead of 128, so the planes disagree on L1.
        const std::uint16_t sizeWord = p == 1 ? 7 : planeBytes;
        // Each plane is L1 followed by one RLEW run: tag, count, value.
        for (const std::uint16_t word : {sizeWord, rlewTag, runs[p][0], runs[p][1]}) {
            out.u16(word);
        }
        // Four words, 8 bytes, per plane.
        header.planeLength[p] = 8;
    }
    fixture.map = out.take();
    header.writeAt(fixture.map, 8);
    fixture.map.insert(fixture.map.end(), idTag.begin(), idTag.end());
    fixture.headerOffsets = {8};
    test::TempFolder folder;
    folder.write("MAPHEAD.WL6", fixture.maphead());
    const auto original = openPath(folder.write("MAPTEMP.WL6", fixture.map));
    ASSERT_EQ(original->sourceCompression(), Compression::Rlew);

    // Built in memory rather than written over the original, then reopened from a second folder.
    const SavedFiles saved = buildSavedFiles(*original, Compression::None, false);
    test::TempFolder again;
    again.write("MAPHEAD.WL6", saved.maphead);
    const OpenResult result = test::openMap(again.write("MAPTEMP.WL6", saved.map), 11);
    // An empty panel message shows the saved MAPHEAD was trusted.
    EXPECT_EQ(result.panelMessage, "");
    const auto& reopened = result.file;
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->levelCount(), 1);
    expectSameLevels(*original, *reopened);
    // Each plane: L1, then width × height words (the tags as one run).
    const LevelHeader written = LevelHeader::read(ByteReader(saved.map, "saved"), 8);
    // 2 + 128 = 130: L1 and exactly 64 words, with the overrun dropped.
    EXPECT_EQ(written.planeLength[0], 2 + planeBytes);
    // Plane 1's L1 is now the true 128, not 7.
    EXPECT_EQ(wordAt(saved.map, static_cast<std::size_t>(written.planeOffset[1])), planeBytes);
    // Plane 2's cells all equal the tag word, so they are written as one three-word run, 6 bytes
    // after L1.
    EXPECT_EQ(written.planeLength[2], 2 + 6);
}

// A level whose planes disagree on their size word L1 (found by the fuzzer in
// a MAPTEMP saved with Carmack): the game ignores L1, but the saved MAPHEAD is
// trusted only when each level's planes start alike. Every compression writes
// L1 as the plane's true size, so the saved file opens through its MAPHEAD
// (an untrusted one is searched for "!ID!" tags, which compressed data may
// hold by chance).
TEST(MapSave, EveryCompressionWritesTheTruePlaneSizeWord)
{
    constexpr int width = 16;
    constexpr int height = 8;
    for (const Layout layout : {Layout::Gamemaps, Layout::Maptemp}) {
        test::FixtureMap fixture = test::uncompressedMap(layout, {test::roomsLevel("Sizes", 4, width, height)});
        // GAMEMAPS planes have an extra leading word, so L1 is at byte 2; MAPTEMP planes start
        // with L1.
        const std::size_t sizeWordAt = layout == Layout::Gamemaps ? 2 : 0;
        const LevelHeader header =
            LevelHeader::read(ByteReader(fixture.map, "fixture"), static_cast<std::size_t>(fixture.headerOffsets[0]));
        // Only plane 1's L1 changes, to 7, against 16 × 8 × 2 = 256 in the other planes.
        putWord(fixture.map, static_cast<std::size_t>(header.planeOffset[1]) + sizeWordAt, 7);
        test::TempFolder folder;
        folder.write("MAPHEAD.WL6", fixture.maphead());
        const std::string mapName = layout == Layout::Maptemp ? "MAPTEMP.WL6" : "GAMEMAPS.WL6";
        const auto original = openPath(folder.write(mapName, fixture.map));
        ASSERT_TRUE(original);

        for (const Compression compression : {Compression::None, Compression::Rlew, Compression::Carmack}) {
            // Under MAPTEMP this skips Carmack, which the game does not read there.
            if (!original->gameReads(compression)) {
                continue;
            }
            SCOPED_TRACE(compressionKey(compression) + (layout == Layout::Maptemp ? " MAPTEMP" : " GAMEMAPS"));
            const SavedFiles saved = buildSavedFiles(*original, compression, false);
            test::TempFolder again;
            again.write("MAPHEAD.WL6", saved.maphead);
            const OpenResult reopened = test::openMap(again.write(mapName, saved.map), 11);
            // An empty panel message means the reopen trusted the saved MAPHEAD.
            EXPECT_EQ(reopened.panelMessage, "");
            ASSERT_TRUE(reopened.file);
            expectSameLevels(*original, *reopened.file);
            // L1 leads every form, Carmack's too (a first word is never a pointer).
            const auto at = static_cast<std::size_t>(ByteReader(saved.maphead, "saved").i32(2));
            const LevelHeader written = LevelHeader::read(ByteReader(saved.map, "saved"), at);
            for (const std::int32_t plane : written.planeOffset) {
                // Every plane's L1 must be the true 256, whichever compression wrote it.
                EXPECT_EQ(wordAt(saved.map, static_cast<std::size_t>(plane) + sizeWordAt), width * height * 2);
            }
        }
    }
}

} // namespace wolf::maps
