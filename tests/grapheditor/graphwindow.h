/*
 * Test fixture for the graphics window. SetUp writes the sample graphics into a temporary game
 * folder and copies the supplied palettes and sample files into a temporary work folder. start
 * then builds a TForm1 whose two program folders are both the work folder, with the scripted
 * dialogs, recording desktop and fixed clock as its services. rememberGame writes wt.ini so that
 * startAndOpen can open the game without a dialog. The other helpers read controls by object name,
 * the change log, and BMPs written in the form's palette.
 */
#pragma once

#include "grapheditor/chunks/bmpexport.h"
#include "grapheditor/ui/mainform.h"

#include "common/files.h"
#include "common/settings.h"
#include "common/ui/fixedpitchlist.h"

#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/scripteddialogs.h"
#include "support/tempfolder.h"
#include "support/windowtest.h"
#include "tools/wolfdata/samplegame.h"

#include <QLabel>

#include <memory>

namespace wolf::graph {

// A work folder with the supplied palettes and templates, a game folder
// with the sample graphics, and windows on them.
class GraphWindow : public wolf::test::WindowTest {
protected:
    // Null until a test stores the result of start in form.
    QWidget* windowUnderTest() override { return form.get(); }

    void SetUp() override
    {
        cli::writeSampleGraphics({game.path(), false});
        const std::filesystem::path data = wolf::test::sourceDataFolder();
        std::filesystem::create_directories(work / "palettes");
        for (const char* name : {"palettes/wolfenstein.pal", "palettes/spear.pal", "newpic.bmp", "newens.rsd"}) {
            std::filesystem::copy_file(data / name, work / name);
        }
        work.writeText("hexe.txt", "xdg-open\r\n");
        gameGraph = game / "VGAGRAPH.WL6";
        gameHeader = game / "VGAHEAD.WL6";
    }

    // wt.ini naming another file of the game folder, and the palette file.
    void rememberGame(const std::string& palette)
    {
        SharedSettings settings;
        settings.setLine(1, (game / "GAMEMAPS.WL6").string());
        settings.setLine(2, "descriptions");
        settings.setLine(3, "definitions");
        settings.setLine(4, palette);
        settings.setLine(5, "vswap");
        settings.setLine(6, "classes");
        settings.save(work / "wt.ini");
    }

    std::unique_ptr<TForm1> start()
    {
        // Each call builds a new window over the same folders and services, so a test can keep a
        // second TForm1 beside form.
        return std::make_unique<TForm1>(ProgramFolders{work.path(), work.path()}, Services{dialogs, desktop, clock});
    }

    // Starts with the game remembered and opens it without a dialog.
    void startAndOpen()
    {
        rememberGame((work / "palettes" / "wolfenstein.pal").string());
        form = start();
        click("open");
        // An ASSERT in a void helper returns only from the helper, so the calling test goes on
        // after a failed open.
        ASSERT_TRUE(form->document().isOpen());
    }

    QString text(const char* name) { return control<QLabel>(name)->text(); }
    bool enabled(const char* name) { return control<QToolButton>(name)->isEnabled(); }
    void select(int chunk, TForm1* window = nullptr) { control<FixedPitchList>("lb1", window)->setCurrentRow(chunk); }
    std::vector<std::string> logEntries()
    {
        // vgalog.txt already exists right after start, so its first line is not a change; tests
        // compare only the lines after it.
        std::vector<std::string> lines = readLines(work / "vgalog.txt");
        // Erasing begin() of an empty vector is undefined, so an empty log is returned as it is.
        if (!lines.empty()) {
            lines.erase(lines.begin());
        }
        return lines;
    }
    // A BMP of the picture in the palette in use.
    std::filesystem::path bmpOf(const IndexedImage& picture, const std::string& name)
    {
        // The BMP is written in the palette the form uses, so importing it gives back the same
        // indices, as PictureFromFileThenUseThenUndo checks.
        return game.write(name, pictureToBmp(picture, form->paletteInUse()));
    }

    wolf::test::TempFolder work;
    wolf::test::TempFolder game;
    wolf::test::ScriptedDialogs dialogs;
    wolf::test::RecordingDesktop desktop;
    wolf::test::FixedClock clock;
    std::filesystem::path gameGraph;
    std::filesystem::path gameHeader;
    // Declared last and so destroyed first, before the folders, dialogs, desktop and clock that it
    // was built with.
    std::unique_ptr<TForm1> form;
};

} // namespace wolf::graph
