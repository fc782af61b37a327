/*
 * Checks checkPageFile against page files built with the page editor's buildPageFile, one case for
 * each fault the DOS engine or the SDL port trips over. PageFixture holds the page contents plus a
 * patch that is applied to the built bytes. Tests can therefore either change the contents or edit
 * offsets and sound list entries directly. check() builds, patches, wraps the file as a VSWAP with
 * the given extension and joins the findings. The helpers read and overwrite the pointer table and
 * sound info entries in place.
 */
#include "checkfixtures.h"

#include "tools/wolfdata/check/checks.h"

#include "pageeditor/pagefile/pagebuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wolf::check {
namespace {

using test::joinedLines;
using test::makeSet;

// A sprite of one empty column at `left` … `right`: column offsets, then a
// 0 word ending each column's post list.
Bytes sprite(int left, int right)
{
    // Every column offset is 4 + 2 * columns, the byte just past the offset table where the lone 0
    // word sits, so all columns share one empty post list; sprite(30, 31) is 10 bytes with both
    // offsets 8.
    ByteWriter chunk;
    chunk.u16(static_cast<std::uint16_t>(left));
    chunk.u16(static_cast<std::uint16_t>(right));
    const int columns = right - left + 1;
    for (int c = 0; c < columns; ++c) {
        chunk.u16(static_cast<std::uint16_t>(4 + 2 * columns));
    }
    chunk.u16(0);
    return chunk.take();
}

// Two walls, 21 sprites (the last 20 are the player's weapons) and two sounds.
struct PageFixture {
    page::PageContents contents;
    // A no-op by default; tests replace it to alter the file after it is built.
    std::function<void(Bytes&)> patch = [](Bytes&) {};

    PageFixture()
    {
        // The two walls are pages 0 and 1, so sprites 0 to 20 become pages 2 to 22, the numbering
        // the expected messages use.
        contents.walls = {Bytes(4096, 1), Bytes(4096, 2)};
        contents.sprites.assign(21, sprite(30, 31));
        contents.sounds = {Bytes(5000, 128), Bytes(100, 128)};
    }

    std::string check(const std::string& extension = ".sdm") const
    {
        Bytes file = page::buildPageFile(contents);
        patch(file);
        Findings findings;
        checkPageFile(makeSet(extension, {{GameFileKind::Vswap, file}}), findings);
        return joinedLines(findings.all());
    }
};

// The pointer table: 6 header bytes, then the offsets.
void setOffset(Bytes& file, int pointer, std::uint32_t offset)
{
    ByteWriter writer(file);
    // Pointer n is the four bytes at 6 + 4n; putU32 overwrites them, and take hands the edited
    // bytes back.
    writer.putU32(6 + 4 * static_cast<std::size_t>(pointer), offset);
    file = writer.take();
}

std::uint32_t offsetOf(const Bytes& file, int pointer)
{
    return ByteReader(file, "").u32(6 + 4 * static_cast<std::size_t>(pointer));
}

// The sound info page is the last chunk; entry 0 starts it.
void setSoundEntry(Bytes& file, int sound, std::uint16_t firstPage, std::uint16_t length)
{
    // The first header word is the pointer count, so the last pointer, count - 1, locates the
    // sound info page.
    const std::uint16_t pointers = ByteReader(file, "").u16(0);
    ByteWriter writer(file);
    // Sound n's entry is four bytes at 4n into that page: the first page, then the length in
    // bytes.
    const std::size_t entry = offsetOf(file, pointers - 1) + 4 * static_cast<std::size_t>(sound);
    writer.putU16(entry, firstPage);
    writer.putU16(entry + 2, length);
    file = writer.take();
}

TEST(PageCheck, WellFormedPageFileIsSilent)
{
    PageFixture fixture;
    // A sprite starting at column 32 is drawn exactly, a weapon (the last 20) too.
    fixture.contents.sprites[0] = sprite(32, 40);
    fixture.contents.sprites[20] = sprite(32, 50);
    EXPECT_EQ(fixture.check(), "");
}

TEST(PageCheck, EachEngineFaultIsReported)
{
    const struct {
        const char* name;
        std::function<void(PageFixture&)> change;
        const char* expected;
    } cases[] = {
        {"page over 4096 bytes", [](PageFixture& f) { f.contents.walls[0] = Bytes(5000, 1); },
         "ERROR VSWAP.sdm, page 0: is 5000 bytes long; the DOS engine's pages hold 4096 [dos]\n"},
        {"pages overlap",
         [](PageFixture& f) { f.patch = [](Bytes& file) { setOffset(file, 1, offsetOf(file, 0) + 100); }; },
         "ERROR VSWAP.sdm, page 1: overlaps page 0 [dos, sdl]\n"},
        {"pages out of order",
         [](PageFixture& f) {
             // Swapping the first two offsets keeps the pages apart but puts page 1 before page 0.
             f.patch = [](Bytes& file) {
                 const std::uint32_t first = offsetOf(file, 0);
                 setOffset(file, 0, offsetOf(file, 1));
                 setOffset(file, 1, first);
             };
         },
         "ERROR VSWAP.sdm, page 1: lies before page 0; the SDL port sizes pages by the next page's offset and "
         "overruns its page buffer at start-up [sdl]\n"},
        {"sprite misses column 31", [](PageFixture& f) { f.contents.sprites[0] = sprite(10, 20); },
         "ERROR VSWAP.sdm, sprite 0 (page 2): has the column range 10 to 20, which misses column 31; the DOS scaler "
         "reads column offsets from outside the sprite's table and draws garbage [dos]\n"},
        {"weapon misses column 31", [](PageFixture& f) { f.contents.sprites[20] = sprite(10, 20); },
         "ERROR VSWAP.sdm, sprite 20 (page 22): has the column range 10 to 20, which misses column 31; the DOS "
         "scaler reads column offsets from outside the sprite's table and draws garbage [dos]\n"},
        {"sprite starting at column 31", [](PageFixture& f) { f.contents.sprites[0] = sprite(31, 40); },
         "WARNING VSWAP.sdm, sprite 0 (page 2): has the column range 31 to 40; the DOS scaler draws column 31 twice "
         "and the right half one column too far right [dos]\n"},
        {"sprite starting right of column 32", [](PageFixture& f) { f.contents.sprites[20] = sprite(40, 44); },
         "WARNING VSWAP.sdm, sprite 20 (page 22): has the column range 40 to 44; the DOS scaler draws the sprite 8 "
         "columns too far left [dos]\n"},
        {"sprite post outside the page",
         [](PageFixture& f) {
             Bytes bad = sprite(30, 31);
             // The low byte of sprite 0's first column offset becomes 200, past the sprite's 10
             // bytes. The expected text ends without a newline because only its start is compared.
             bad[4] = 200;
             f.contents.sprites[0] = bad;
         },
         "ERROR VSWAP.sdm, sprite 0 (page 2): has posts that point outside the page"},
        {"sound over 61440 bytes", [](PageFixture& f) { f.contents.sounds[1] = Bytes(61441, 128); },
         "ERROR VSWAP.sdm, sound 1: is 61441 bytes long; the DOS engine plays at most 61440 [dos]\n"},
        {"sound list disagrees with the pages",
         [](PageFixture& f) { f.patch = [](Bytes& file) { setSoundEntry(file, 0, 0, 4000); }; },
         "ERROR VSWAP.sdm, sound 0: is 4000 bytes long in the sound list, but its pages hold 4096 [dos, sdl]\n"},
        {"sound past the last page",
         [](PageFixture& f) { f.patch = [](Bytes& file) { setSoundEntry(file, 1, 5, 100); }; },
         "ERROR VSWAP.sdm, sound 1: starts at sound page 5 and needs 1 pages, past the last sound page [dos, sdl]\n"},
    };
    for (const auto& c : cases) {
        PageFixture fixture;
        c.change(fixture);
        const std::string found = fixture.check();
        // Only the expected prefix is compared, so findings after it do not fail a case.
        EXPECT_EQ(found.substr(0, std::string(c.expected).size()), c.expected) << c.name << "\n" << found;
    }
}

// The games draw their sprites by fixed numbers: a .wl1 page file needs 436.
TEST(PageCheck, TooFewSpritesForTheGameAreAnError)
{
    PageFixture fixture;
    EXPECT_EQ(fixture.check(".wl1"), "ERROR VSWAP.wl1: holds 21 sprites; the .wl1 game (version 1.4, and the SDL port "
                                     "built for it) draws its sprites by fixed numbers up to 435 and cannot start "
                                     "without them [dos, sdl]\n");
    // 436 sprites cover the numbers 0 to 435.
    fixture.contents.sprites.resize(436, sprite(30, 31));
    EXPECT_EQ(fixture.check(".wl1"), "");
}

TEST(PageCheck, ChunksPastTheEndAreAFindingOfTheFile)
{
    PageFixture fixture;
    // Halving the file leaves later chunks past its end; only the file-level chunk finding is
    // looked for.
    fixture.patch = [](Bytes& file) { file.resize(file.size() / 2); };
    EXPECT_NE(fixture.check().find("ERROR VSWAP.sdm: chunk "), std::string::npos) << fixture.check();
}

} // namespace
} // namespace wolf::check
