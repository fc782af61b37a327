/*
 * Drives the statistics labels on the map window and its separate statistics window through the
 * MapWindow test fixture. The labels always describe the level shown and are recounted on
 * refreshStatistics. The statistics window's Memo1 shows a report of either the level or the whole
 * game. Expected numbers come from recounting the window's document with its own definitions, so
 * the test need not know the map's contents. Further tests cover detailed mode and saving the
 * report as a text file.
 */
#include "../mapwindow.h"

#include "mapeditor/stats/gamestatistics.h"
#include "mapeditor/stats/statisticsreport.h"

#include "common/files.h"
#include "common/numbertext.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace wolf::maps::test {

namespace {

class StatisticsWindow : public MapWindow {
protected:
    // Looked up by object name under the form, so it is found whether or not the window is shown.
    QWidget* statisticsWindow() { return form->findChild<QWidget*>("StatisticsWindow"); }
    std::vector<std::string> memoLines()
    {
        std::vector<std::string> lines;
        // The main window has a Memo1 of its own ("Files").
        auto* memo = statisticsWindow()->findChild<QPlainTextEdit*>("Memo1");
        EXPECT_NE(memo, nullptr);
        for (const QString& line : memo->toPlainText().split('\n')) {
            lines.push_back(line.toStdString());
        }
        return lines;
    }
    std::string label(const char* name) { return control<QLabel>(name)->text().toStdString(); }

    // The counts of the level being edited, or of the whole game, made here
    // with the window's own definitions.
    StatisticsTotals expectedTotals(bool wholeGame)
    {
        // The window's own definitions and classes are used, so categories match whatever set the
        // open map picked.
        const CodeContext& codes = form->resources()->context();
        const CodeCategories categories(ClassTestContext(codes.definitions, codes.classes));
        LevelStatistics statistics(categories);
        const MapDocument& document = form->document();
        const LevelStore& store = document.map().store();
        if (wholeGame) {
            // The document's current level buffer replaces its stored copy, so unsaved edits are
            // counted.
            countAllLevels(statistics, store, store.filePositionOf(document.currentListPosition()), document.level());
        } else {
            statistics.countLevel(document.level(), true);
        }
        return statistics.totals();
    }
    // rightAligned4 gives the four-character count field that starts each label.
    std::string staticsText(bool wholeGame) { return rightAligned4(expectedTotals(wholeGame).staticObjects); }
};

TEST_F(StatisticsWindow, TheLabelsFollowTheLevelShown)
{
    // The button and the menu item stay disabled until a map is open.
    EXPECT_FALSE(control<QToolButton>("spb5")->isEnabled());
    EXPECT_FALSE(control<QAction>("Statisticsforthemod1")->isEnabled());
    open();
    EXPECT_TRUE(control<QToolButton>("spb5")->isEnabled());
    EXPECT_EQ(label("Label14"), " 64 x 64 tiles");
    EXPECT_EQ(label("Label25"), staticsText(false) + " static objects");
    EXPECT_EQ(label("Label27"), "   0 actors");
    // isVisibleTo checks the label's own visibility even while the form itself is not shown.
    EXPECT_FALSE(control<QLabel>("Label29")->isVisibleTo(form.get()));

    // An edit recounts when the editing tools ask; an object in a wall shows Label29.
    form->document().beginChange().setCell(1, 0, 0, 23);
    form->refreshStatistics();
    EXPECT_EQ(label("Label29"), "   1 object in wall");
    EXPECT_TRUE(control<QLabel>("Label29")->isVisibleTo(form.get()));

    // The prompt to keep the edit is answered no before the level is changed.
    dialogs.expectConfirm("Keep the changes?", false);
    chooseLevel(1);
    EXPECT_EQ(label("Label14"), " 48 x 40 tiles");
    EXPECT_EQ(label("Label25"), staticsText(false) + " static objects");
    EXPECT_FALSE(control<QLabel>("Label29")->isVisibleTo(form.get()));
    // Switching levels updates the labels without opening the window.
    EXPECT_FALSE(statisticsWindow()->isVisible()) << "the window shows on request only";
    EXPECT_TRUE(dialogs.done());
}

TEST_F(StatisticsWindow, TheButtonShowsTheLevelAndTheMenuTheWholeGame)
{
    open();
    click("spb5");
    ASSERT_TRUE(statisticsWindow()->isVisible());
    // A width of 272 pixels is checked after the button shows the window.
    EXPECT_EQ(statisticsWindow()->width(), 272);
    std::vector<std::string> lines = memoLines();
    EXPECT_EQ(lines[0], form->document().caption() + " : level   1 Wolf1 Map1");
    EXPECT_EQ(lines[3], label("Label25"));
    // Ceiling table lines start with count padding, so a report ending in one starts with two
    // spaces.
    EXPECT_EQ(lines.back().substr(0, 2), "  ") << "the ceiling table closes the report of a level with 3 planes";

    // A change not yet stored counts in the whole game, and stays.
    form->document().beginChange().setCell(1, 5, 5, 24);
    // The menu item switches the window to the whole-game report, which counts the unsaved cell.
    control<QAction>("Statisticsforthemod1")->trigger();
    lines = memoLines();
    EXPECT_EQ(lines[0], form->document().caption() + ", ALL LEVELS");
    EXPECT_EQ(lines[3], staticsText(true) + " static objects");
    EXPECT_EQ(label("Label25"), staticsText(false) + " static objects") << "the labels tell the level shown";
    EXPECT_EQ(form->document().level().cell(1, 5, 5), 24);
    // Counting records no change and does not undo one: the edit and its single change count
    // remain.
    EXPECT_EQ(form->document().levelChanges(), 1);

    // While the whole game is shown, every refresh counts it again.
    form->document().beginChange().setCell(1, 6, 6, 24);
    form->refreshStatistics();
    // The second unsaved object is picked up by this recount.
    EXPECT_EQ(memoLines()[3], staticsText(true) + " static objects");

    // Closing the window ends the whole-game mode.
    statisticsWindow()->close();
    form->refreshStatistics();
    click("spb5");
    // After the window is closed, the button gives the level report again.
    EXPECT_EQ(memoLines()[0], form->document().caption() + " : level   1 Wolf1 Map1");
}

TEST_F(StatisticsWindow, TheDefinitionsEditorListsEveryValue)
{
    open();
    click("spb5");
    const std::vector<std::string> summaries = memoLines();
    // Detailed mode puts a code column after the count.
    form->setStatisticsDetailed(true);
    const std::vector<std::string> detailed = memoLines();
    EXPECT_NE(detailed, summaries);
    const auto objects = std::find(detailed.begin(), detailed.end(), "--objects--------------------------");
    ASSERT_NE(objects, detailed.end());
    // Characters 6–11 of the first object line form the right-aligned code field, here 23.
    EXPECT_EQ(objects[1].substr(6, 6), "    23") << objects[1];
    form->setStatisticsDetailed(false);
    EXPECT_EQ(memoLines(), summaries);
}

TEST_F(StatisticsWindow, SaveStatisticsMakesTheWholeGameReportFirstWhenThereIsNone)
{
    open();
    const auto target = game / "stats.txt";
    dialogs.expectSave(target, "Save statistics");
    // With no report made yet, saving builds the whole-game report first.
    control<QAction>("savelevelstatistics1")->trigger();
    ASSERT_TRUE(dialogs.done());
    const FileDialogOptions& shown = dialogs.fileDialogsShown().back();
    EXPECT_EQ(shown.filter, "Textfile (*.txt)|*.txt");
    EXPECT_EQ(shown.defaultExtension, "txt");
    EXPECT_TRUE(shown.confirmOverwrite);
    EXPECT_EQ(shown.initialFolder, game.path());
    const std::vector<std::string> saved = readLines(target);
    EXPECT_EQ(saved, memoLines());
    EXPECT_EQ(saved[0], form->document().caption() + ", ALL LEVELS");
    // The character before the first '\n' must be '\r', so lines end in CRLF.
    EXPECT_EQ(readText(target).substr(readText(target).find('\n') - 1, 2), "\r\n");

    // A level's report is saved as it stands; a cancelled dialog writes nothing.
    click("spb5");
    // A cancelled dialog must leave the earlier file as it is.
    dialogs.expectSave(std::nullopt, "Save statistics");
    control<QAction>("savelevelstatistics1")->trigger();
    EXPECT_EQ(readLines(target), saved);
    dialogs.expectSave(target, "Save statistics");
    control<QAction>("savelevelstatistics1")->trigger();
    // The level report shown is saved as it stands, without being switched to the whole game.
    EXPECT_EQ(readLines(target)[0], form->document().caption() + " : level   1 Wolf1 Map1");
}

} // namespace
} // namespace wolf::maps::test
