/*
 * Tests the page editor's media helpers. Checked byte for byte are the BMP and WAV writers. Also
 * covered are picture import, which rescales to the page side and matches a palette, and sound
 * import, which checks, resamples and stores its files. The rest covers thumbnails, waveforms, and
 * export and transfer names. Most pictures use a grey palette in which each index equals its grey
 * level, so an imported index can be compared with an RGB picture's red channel. ScriptedPrompts
 * supplies the listed answers and records every text it is shown, so tests check both the messages
 * and what the answers change.
 */
#include "common/bmpfile.h"
#include "pageeditor/media/exportfiles.h"
#include "pageeditor/media/pictureimport.h"
#include "pageeditor/media/soundimport.h"
#include "pageeditor/media/thumbnails.h"
#include "pageeditor/media/waveform.h"
#include "pageeditor/media/wavfile.h"
#include "pageeditor/pagefile/spritecodec.h"

#include "common/error.h"
#include "common/files.h"
#include "pageeditor/scriptedprompts.h"
#include "support/fakes.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <deque>

namespace wolf::page {
namespace {

// Entry i is the grey (i, i, i), so an index and its grey level are the same number, and a picture
// drawn in these greys needs no colour adjustment.
Palette greys()
{
    Palette palette;
    for (int i = 0; i < Palette::size; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        palette.set(i, {v, v, v});
    }
    return palette;
}

// Pixel (x, y) has grey (x + 3y) mod 256, so neighbours differ and a test can tell which source
// pixel was sampled: (21, 41) is 21 + 123 = 144.
RgbImage greyPicture(int w, int h)
{
    RgbImage picture(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto v = static_cast<std::uint8_t>((x + 3 * y) % 256);
            picture.set(x, y, {v, v, v});
        }
    }
    return picture;
}

TEST(BmpFile, HeaderPaletteAndRowsBottomFirst)
{
    IndexedImage picture(64, 64);
    picture.set(0, 63, 7);
    picture.set(5, 0, 9);
    const Bytes bmp = bmpFile(picture, greys());
    // Rows of 64 one-byte pixels need no padding, so the file is the pixel data plus 1078 bytes:
    // the 54-byte headers and 256 four-byte palette entries.
    ASSERT_EQ(bmp.size(), 64u * 64 + 1078);
    const Bytes header(bmp.begin(), bmp.begin() + 54);
    const Bytes expected = {'B', 'M', 0x36, 0x14, 0,  0, 0,    0,    0, 0, 0x36, 4, 0, 0, 40, 0, 0, 0,
                            64,  0,   0,    0,    64, 0, 0,    0,    1, 0, 8,    0, 0, 0, 0,  0, 0, 0x10,
                            0,   0,   0x33, 0x0B, 0,  0, 0x33, 0x0B, 0, 0, 0,    1, 0, 0, 0,  0, 0, 0};
    EXPECT_EQ(header, expected);
    EXPECT_EQ(bmp[54 + 4 * 200], 200);
    EXPECT_EQ(bmp[54 + 4 * 200 + 3], 0);
    // Rows are stored bottom first, so the pixel data opens with row 63, whose first pixel is 7,
    // and row 0 comes last, 63 × 64 bytes in, with 9 at column 5.
    EXPECT_EQ(bmp[1078], 7);
    EXPECT_EQ(bmp[1078 + 63 * 64 + 5], 9);
}

TEST(PictureImport, ScalesFromCellCentres)
{
    const RgbImage big = greyPicture(128, 128);
    // Halving makes each output pixel read the centre of its 2 × 2 source cell, source 2x + 1, so
    // (0, 0) reads (1, 1) and (10, 20) reads (21, 41).
    const ImportedPicture half = matchPicture(big, 64, greys());
    EXPECT_TRUE(half.resized);
    EXPECT_FALSE(half.coloursAdjusted);
    EXPECT_EQ(half.picture.at(0, 0), big.at(1, 1).r);
    EXPECT_EQ(half.picture.at(10, 20), big.at(21, 41).r);
    const RgbImage small = greyPicture(32, 32);
    // Doubling makes each source pixel a 2 × 2 block, so output columns and rows 2 and 3 both come
    // from source 1.
    const ImportedPicture doubled = matchPicture(small, 64, greys());
    EXPECT_EQ(doubled.picture.at(2, 3), small.at(1, 1).r);
    EXPECT_EQ(doubled.picture.at(3, 2), small.at(1, 1).r);
}

TEST(PictureImport, MessagesAndTheirSwitches)
{
    // One importer serves all three imports because it keeps the 'disable' answers, which change
    // the questions later imports ask.
    PictureImporter importer;
    ScriptedPrompts quiet;
    const ImportedPicture exact = importer.import(greyPicture(64, 64), 64, greys(), quiet);
    EXPECT_FALSE(exact.resized || exact.coloursAdjusted);
    EXPECT_TRUE(quiet.texts.empty());

    RgbImage off = greyPicture(100, 80);
    off.set(50, 40, {10, 20, 30});
    off.set(0, 0, {10, 20, 30});
    // True disables the resize message; false keeps the colour question on for the next import.
    ScriptedPrompts answers({true, false});
    const ImportedPicture first = importer.import(off, 64, greys(), answers);
    EXPECT_TRUE(first.resized && first.coloursAdjusted);
    EXPECT_EQ(answers.texts,
              (std::vector<std::string>{
                  "Picture is 100x80 pixels and will be transformed into 64x64 pixels Disable this message?",
                  "Colors adjusted to game palette. Disable this message?)"}));
    ScriptedPrompts again({false});
    const ImportedPicture second = importer.import(off, 64, greys(), again);
    EXPECT_TRUE(second.resized);
    EXPECT_EQ(again.texts.size(), 1u); // only the colour question is still on
}

TEST(Thumbnails, RoundHalvesToEvenAndMarkReplacedItems)
{
    IndexedImage picture(64, 64, 3);
    picture.set(2, 0, 4);
    picture.set(40, 40, transparentIndex);
    const Palette palette = greys();
    // Thumbnail pixel (1, 0) shows the 4 of source (2, 0) although its neighbour (3, 0) holds 3.
    EXPECT_EQ(pictureThumbnail(picture, palette).at(1, 0).r, 4);
    const RgbImage sprite = replacedThumbnail(picture, palette, false);
    EXPECT_EQ(sprite.at(20, 20), (Rgb{255, 0, 0}));
    EXPECT_EQ(sprite.at(0, 0).r, 3);
    const RgbImage wall = replacedThumbnail(picture, palette, true);
    EXPECT_EQ(wall.at(31, 2), (Rgb{255, 0, 0}));
    EXPECT_EQ(wall.at(3, 3).r, 3);
    // The one transparent source pixel at (40, 40) covers four preview pixels.
    EXPECT_EQ(transparentPreviewPixels(editPreview(picture, palette), palette), 4);
}

// The imported sound's files as an instance names them.
SoundImportFiles soundFilesIn(const test::TempFolder& folder)
{
    return {folder / "sound.wav", folder / "snd"};
}

TEST(WavFile, WriterIsByteExactAndImportReadsItBack)
{
    const Bytes samples = {128, 1, 255};
    const Bytes wav = wavFile(samples);
    const Bytes expected = {'R', 'I', 'F', 'F', 39,  0,   0,   0,   'W',  'A',  'V', 'E', 'f',  'm',  't', ' ',
                            16,  0,   0,   0,   1,   0,   1,   0,   0xF0, 0x1A, 0,   0,   0xF0, 0x1A, 0,   0,
                            1,   0,   8,   0,   'd', 'a', 't', 'a', 3,    0,    0,   0,   128,  1,    255};
    EXPECT_EQ(wav, expected);
    test::TempFolder folder;
    const auto source = folder.write("in.wav", wav);
    ScriptedPrompts none;
    // The file is already 8-bit mono and needs no resampling, so nothing is asked; the import
    // writes the raw samples to snd and copies the whole WAV to sound.wav.
    const auto sound = importSound(source, soundFilesIn(folder), none);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples, samples);
    EXPECT_EQ(sound->durationLabel, "0 sec");
    EXPECT_EQ(readFile(folder / "snd"), samples);
    EXPECT_EQ(readFile(folder / "sound.wav"), wav);
}

// Builds an 8-bit mono PCM WAV whose byte rate equals its sample rate, with the RIFF size left 0.
// A blockAlign other than 1 makes a file the import must refuse, and extraChunk puts a 4-byte LIST
// chunk between fmt and data.
Bytes wavWith(std::uint32_t rate, std::uint16_t blockAlign, const Bytes& samples, bool extraChunk)
{
    ByteWriter out;
    out.append(std::string("RIFF"));
    out.u32(0);
    out.append(std::string("WAVEfmt "));
    out.u32(16);
    out.u16(1);
    out.u16(1);
    out.u32(rate);
    out.u32(rate);
    out.u16(blockAlign);
    out.u16(8);
    if (extraChunk) {
        out.append(std::string("LIST"));
        out.u32(4);
        out.append(std::string("abcd"));
    }
    out.append(std::string("data"));
    out.u32(static_cast<std::uint32_t>(samples.size()));
    out.append(samples);
    return out.take();
}

TEST(SoundImport, RefusesWhatIsNotEightBitMonoAndKeepsSnd)
{
    test::TempFolder folder;
    writeFileAtomic(folder / "snd", Bytes{1, 2});
    ScriptedPrompts prompts;
    EXPECT_FALSE(
        importSound(folder.write("st.wav", wavWith(6896, 2, {1, 2, 3, 4}, false)), soundFilesIn(folder), prompts));
    EXPECT_EQ(prompts.texts, std::vector<std::string>{"Soundfile must be 8 bit mono"});
    EXPECT_EQ(readFile(folder / "snd"), (Bytes{1, 2}));
}

TEST(SoundImport, FindsTheDataTagBehindOtherChunks)
{
    test::TempFolder folder;
    ScriptedPrompts prompts;
    const auto sound =
        importSound(folder.write("x.wav", wavWith(6896, 1, {5, 6, 7}, true)), soundFilesIn(folder), prompts);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples, (Bytes{5, 6, 7}));
    Bytes noData = wavWith(6896, 1, {5, 6, 7}, false);
    // Without the extra chunk the data tag starts at byte 36: 12 bytes of RIFF header, 8 of fmt
    // header and 16 of fmt body. Overwriting it leaves no data tag, which throws instead of
    // asking.
    noData[36] = 'x';
    EXPECT_THROW(importSound(folder.write("y.wav", noData), soundFilesIn(folder), prompts), FileError);
}

TEST(SoundImport, ResamplesOnYesAndWarnsAboutLongSounds)
{
    test::TempFolder folder;
    Bytes samples(11025);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::uint8_t>(i * 7);
    }
    ScriptedPrompts yes({true});
    const auto sound = importSound(folder.write("a.wav", wavWith(11025, 1, samples, false)), soundFilesIn(folder), yes);
    ASSERT_TRUE(sound);
    EXPECT_EQ(yes.texts, std::vector<std::string>{"Sound is 11025Hz. Resample to 6896 Hz?"});
    // One second at 6896 Hz is about 6896 samples; the tolerance allows for rounding.
    EXPECT_NEAR(static_cast<double>(sound->samples.size()), 6896.0, 2.0);
    EXPECT_EQ(sound->samples[0], samples[0]);
    EXPECT_TRUE(sound->durationLabel.starts_with("Resamp. ")) << sound->durationLabel;

    ScriptedPrompts no({false});
    // 70000 bytes exceed the 65536 of the 64KB warning; declining the 8000 Hz resample keeps every
    // sample.
    const Bytes longSound(70000, 128);
    const auto kept = importSound(folder.write("b.wav", wavWith(8000, 1, longSound, false)), soundFilesIn(folder), no);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->samples.size(), 70000u);
    EXPECT_EQ(no.texts.back(), "Soundfile larger than 64KB");
}

TEST(Waveform, ShortSoundsStartAtTheBeginningAndStayInTheSquare)
{
    test::ScriptedRandom random({5});
    const Bytes samples(50, 0);
    const RgbImage thumb = drawWaveform(samples, 50, WaveformSize::Thumbnail, waveformBlack, random);
    EXPECT_EQ(thumb.width, 32);
    EXPECT_EQ(thumb.at(0, 16), (Rgb{0xFE, 0xFE, 0xE0})); // the line starts mid-height
    const RgbImage preview = drawWaveform(samples, 50, WaveformSize::EditPreview, waveformImported, random);
    EXPECT_EQ(preview.at(127, 0), waveformImported);
}

TEST(ExportFiles, SaveSelectedNames)
{
    // A base named default adds no prefix, and any other base name goes in front of the kind;
    // numbers get four digits.
    EXPECT_EQ(exportFileName("D/default", ItemKind::Wall, 7), std::filesystem::path("D/wall0007.bmp"));
    EXPECT_EQ(exportFileName("D/mod", ItemKind::Wall, 7), std::filesystem::path("D/modwall0007.bmp"));
    EXPECT_EQ(exportFileName("D/default", ItemKind::Sound, 12), std::filesystem::path("D/sound0012.wav"));
    // 12345 keeps only its last four digits, 2345.
    EXPECT_EQ(exportFileName("D/default", ItemKind::Sprite, 12345), std::filesystem::path("D/sprite2345.bmp"));
}

TEST(ExportFiles, TransferFileCarriesGameAndItem)
{
    test::TempFolder folder;
    const ExchangeFiles files{folder.path()};
    // The item's leading space is dropped in the file, and each line ends in CR LF.
    files.writeTransfer("/games/VSWAP.WL6", " sprite   12");
    EXPECT_EQ(test::readText(files.transfer()), "/games/VSWAP.WL6\r\nsprite   12\r\n");
    const ImportSource source = readTransfer(files);
    EXPECT_EQ(source.item, "sprite   12");
}

} // namespace
} // namespace wolf::page
