#pragma once

#include "pageeditor/pagefile/pagebuilder.h"
#include "pageeditor/pagefile/spriteencoder.h"
#include "pageeditor/ui/mainform.h"
#include "pageeditor/ui/palettetool.h"

#include "common/bmpfile.h"
#include "common/bytes.h"
#include "common/files.h"
#include "common/palettefile.h"
#include "common/settings.h"

#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/scripteddialogs.h"
#include "support/scriptedplayer.h"
#include "support/tempfolder.h"
#include "support/windowtest.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include <gtest/gtest.h>

// The page window on a small page file of its own, with the engine's way of
// reading walls and sounds back.
namespace wolf::page {

// A sprite of one post: a 4 × 4 block of colour 40 around column 31.
inline Bytes smallSprite()
{
    IndexedImage picture(64, 64, 255);
    for (int y = 20; y < 24; ++y) {
        for (int x = 30; x < 34; ++x) {
            picture.set(x, y, 40);
        }
    }
    return encodeSprite(picture, Packing::Light);
}

inline Bytes gamePageFile(std::uint8_t firstWall = 1)
{
    PageContents contents;
    contents.walls = {Bytes(4096, firstWall), Bytes(4096, 2), Bytes(4096, 3), Bytes(4096, 4)};
    contents.sprites = {smallSprite()};
    contents.sounds = {Bytes(6896, 100)};
    return buildPageFile(contents);
}

// The wall pictures as the game reads them: the pointer table from the
// header, then 4096 column-major bytes at the wall's offset.
inline Bytes engineWall(const Bytes& file, int wall)
{
    const std::uint32_t offset = static_cast<std::uint32_t>(file[6 + 4 * wall]) | file[7 + 4 * wall] << 8
                                 | file[8 + 4 * wall] << 16 | static_cast<std::uint32_t>(file[9 + 4 * wall]) << 24;
    return Bytes(file.begin() + offset, file.begin() + offset + 4096);
}

// A sound as the game reads it: the sound info page (the last chunk) gives
// the first page (counted from the first sound pointer) and the length.
inline Bytes engineSound(const Bytes& file, int sound)
{
    const auto word = [&](std::size_t at) { return static_cast<std::uint32_t>(file[at] | file[at + 1] << 8); };
    const std::uint32_t chunks = word(0);
    const std::uint32_t firstSound = word(4);
    const auto offsetOf = [&](std::uint32_t chunk) {
        const std::size_t at = 6 + 4 * chunk;
        return word(at) | word(at + 2) << 16;
    };
    const std::uint32_t info = offsetOf(chunks - 1);
    const std::uint32_t page = word(info + 4 * static_cast<std::uint32_t>(sound));
    const std::uint32_t length = word(info + 4 * static_cast<std::uint32_t>(sound) + 2);
    const std::uint32_t start = offsetOf(firstSound + page);
    return Bytes(file.begin() + start, file.begin() + start + length);
}

class PageWindow : public test::WindowTest {
protected:
    QWidget* windowUnderTest() override { return form.get(); }
    void SetUp() override
    {
        std::filesystem::copy(test::sourceDataFolder() / "palettes", work / "palettes");
        std::filesystem::copy(test::sourceDataFolder() / "SELUNTA", work / "SELUNTA");
        work.writeText("hexe.txt", "xdg-open\r\n");
        gameFile = game.write("VSWAP.WL6", gamePageFile());
    }

    // Starts the window with the map file of the same game remembered.
    void start(const std::string& descriptions = "")
    {
        SharedSettings settings;
        settings.setLine(1, (game.path() / "GAMEMAPS.WL6").string());
        settings.setLine(2, descriptions);
        settings.setLine(3, "definitions");
        settings.save(work / "wt.ini");
        form = std::make_unique<TForm1>(ProgramFolders{work.path(), work.path()},
                                        Services{{dialogs, desktop, clock}, random, player});
    }

    // Starts the window with a small descriptions file whose first line is
    // `firstDescription`, and opens the game.
    void startWithDescriptions(const std::string& firstDescription)
    {
        const auto file =
            work.writeText("mod.txt", firstDescription
                                          + "\r\nDoor                               D\r\nDemo sign  "
                                            "                        O\r\nGuard: halt                        "
                                            "S\r\n");
        start(file.string());
        click("opn");
        ASSERT_TRUE(dialogs.done());
    }
    // "For experts only", confirmed.
    void becomeExpert()
    {
        dialogs.expectAsk(MessageKind::Warning,
                          "Be careful when adding items to the VSWAP file. Please select the FIRST door image. Also "
                          "you should only edit the descriptions file if you want to make a special one.  Continue?",
                          true);
        click("Spb6");
    }
    void startAndOpen()
    {
        start();
        click("opn");
        ASSERT_TRUE(dialogs.done());
    }

    // Clicks a button as the user can, and expects it to be enabled.
    void click(const char* name)
    {
        QToolButton* button = control<QToolButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled()) << name;
        button->click();
    }
    // Chooses an entry of the MISC menu, as the user can: only while enabled.
    void chooseMisc(const QString& entry)
    {
        for (QAction* action : control<QMenu>("miscMenu")->actions()) {
            if (action->text() == entry) {
                EXPECT_TRUE(action->isEnabled()) << entry.toStdString();
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu entry " << entry.toStdString();
    }
    // The mouse on the preview.
    void mouseOnPreview(QEvent::Type type, QPoint at)
    {
        QWidget* preview = control<QWidget>("Image2");
        QMouseEvent event(type, QPointF(at), preview->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(preview, &event);
    }
    QListWidget* list() { return control<QListWidget>("imglbx"); }
    QString text(const char* name) { return control<QLabel>(name)->text(); }
    void select(int row) { list()->setCurrentRow(row); }
    std::vector<std::string> logEntries()
    {
        std::vector<std::string> lines = readLines(work / "vswplog.txt");
        std::erase_if(lines, [](const std::string& line) { return line.rfind("   ", 0) != 0; });
        return lines;
    }
    // A picture of one colour in the work folder, for "from file ".
    std::filesystem::path pictureFile(std::uint8_t colour)
    {
        const Palette palette = readPaletteFile(work / "palettes" / "wolfenstein.pal");
        return work.write("import.bmp", bmpFile(IndexedImage(64, 64, colour), palette));
    }
    void replaceWithPicture(int row, std::uint8_t colour)
    {
        select(row);
        if (!control<QWidget>("Panel5")->isVisible()) {
            click("sb3");
        }
        dialogs.expectOpen(pictureFile(colour), "Import picture");
        click("fromFile");
        click("use");
    }

    test::TempFolder work;
    test::TempFolder game;
    test::ScriptedDialogs dialogs;
    test::RecordingDesktop desktop;
    test::FixedClock clock;
    test::ScriptedRandom random{{}};
    test::ScriptedPlayer player;
    std::filesystem::path gameFile;
    std::unique_ptr<TForm1> form;
};

} // namespace wolf::page
