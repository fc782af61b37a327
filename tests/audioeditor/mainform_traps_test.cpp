// The audio window's traps as users met them: files in lower case, a file
// that failed to open, controls before an open, long paths, narrow windows.
#include "audioeditor/ui/mainform.h"

#include "common/files.h"
#include "common/settings.h"

#include <QApplication>
#include <QLabel>

#include "audiofixtures.h"
#include "audiowindowtest.h"

#include <gtest/gtest.h>

namespace wolf::audio {

namespace {

using fixtures::bytesOf;
using fixtures::headerOf;

class AudioWindowTraps : public AudioWindowTest {
protected:
    // wt.ini naming `remembered` in line 1, as another editor leaves it.
    void remember(const std::filesystem::path& remembered)
    {
        SharedSettings settings;
        settings.setLine(1, remembered.string());
        settings.save(work / "wt.ini");
    }
    std::string rememberedLine() { return SharedSettings::load(work / "wt.ini").line(1); }
    QLabel* label(const char* name) { return control<QLabel>(name); }
};

} // namespace

TEST_F(AudioWindowTraps, LowerCaseGameFilesAreFoundAndRememberedAsTheyAreNamed)
{
    gameAudio = game.write("audiot.wl1", bytesOf("AAAABBBB"));
    game.write("audiohed.wl1", headerOf({0, 4, 8}));
    remember(game / "GAMEMAPS.wl1");
    startWindow();
    click("sb1"); // the first open takes the remembered game without a dialog
    ASSERT_TRUE(form->document().isOpen());
    EXPECT_EQ(form->document().gameAudio(), gameAudio);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(rememberedLine(), gameAudio.string());
}

TEST_F(AudioWindowTraps, AFileThatFailedToOpenIsNeverRemembered)
{
    const auto remembered = game / "GAMEMAPS.WL6";
    remember(remembered);
    test::TempFolder other;
    // What the command line names: a file without its header.
    const auto broken = other.write("AUDIOT.WL1", bytesOf("abc"));
    startWindow();
    form->setRememberedFile(broken);
    dialogs.expectErrorContaining("AUDIOHED.WL1");
    click("sb1");
    EXPECT_TRUE(form->close());
    EXPECT_EQ(rememberedLine(), remembered.string());
}

TEST_F(AudioWindowTraps, AMissingAudioFileIsBlamedItself)
{
    test::TempFolder other; // a folder without the game: neither file is there
    startWindow();
    dialogs.expectOpen(other / "AUDIOT.WL1")
        .expectError((other / "AUDIOT.WL1").string() + ": the audio file does not exist");
    click("sb1");
}

TEST_F(AudioWindowTraps, NothingButTheTopRowBeforeAFileIsOpen)
{
    startWindow();
    form->show();
    QApplication::processEvents();
    for (const char* name : {"playButton1", "playLabel1", "lb1", "Panel5"}) {
        EXPECT_FALSE(control<QWidget>(name)->isVisible()) << name;
    }
}

TEST_F(AudioWindowTraps, TheSecondPathGivesWayWithATooltipAndThePlayNotesStayAtTheNarrowest)
{
    gameAudio = game.write("AUDIOT.WL6", bytesOf("AAAABBBB"));
    game.write("AUDIOHED.WL6", headerOf({0, 4, 8}));
    const std::filesystem::path folder = game / std::string(150, 's');
    std::filesystem::create_directories(folder);
    const auto second = folder / "AUDIOT.WL6";
    writeFileAtomic(second, bytesOf("CCCC"));
    writeFileAtomic(folder / "AUDIOHED.WL6", headerOf({0, 4}));
    startWindow();
    form->show();
    dialogs.expectOpen(gameAudio).expectOpen(second);
    click("sb1");
    click("sb5");
    list("lb1")->setCurrentRow(0);
    list("lb2")->setCurrentRow(0);
    QApplication::processEvents();
    EXPECT_EQ(label("Label3")->toolTip().toStdString(), second.string());
    EXPECT_LE(form->width(), 1366);

    form->resize(form->minimumSize());
    QApplication::processEvents();
    for (const char* name : {"playLabel1", "playLabel2"}) {
        QLabel* note = label(name);
        EXPECT_TRUE(note->isVisible()) << name;
        EXPECT_GE(note->width(), note->fontMetrics().horizontalAdvance("PC speaker, 0.00 s")) << name;
    }
}

} // namespace wolf::audio
