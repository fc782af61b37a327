/*
 * Tests how the definitions, classes and palette files are picked. suggestDefinitions maps a level
 * count and a mapTemp flag to a dialog title and a proposed file name. chooseDefinitionsFile and
 * chooseClassesFile take a remembered path and an ask flag, and open files through an injected
 * OpenFileDialog. ScriptedOpen answers that dialog from a queue and records every request, so the
 * tests can check when the remembered file is used without asking, what the dialog shows and what
 * a cancel returns.
 */
#include "mapeditor/definitions/definitionschoice.h"
#include "support/tempfolder.h"

#include "common/error.h"
#include "common/files.h"

#include <gtest/gtest.h>

#include <deque>

namespace wolf::maps {

TEST(DefinitionsChoice, SuggestsByLevelCountAndMapTemp)
{
    struct Case {
        int levels;
        bool mapTemp;
        std::string title;
        std::string file;
    };
    // In these cases, 24 or more levels suggest wolfenstein.txt, 21 to 23 suggest spear.txt, 10
    // the SW file and 2 SODdemo.txt. With mapTemp the "10" names are suggested instead, even for 2
    // levels. A count of 0 gives the generic title and spear.txt.
    const Case cases[] = {
        {60, false, "60 levels. Probably Wolfenstein type.", "wolfenstein.txt"},
        {24, false, "24 levels. Probably Wolfenstein type.", "wolfenstein.txt"},
        {23, false, "23 levels. Probably Spear type.", "spear.txt"},
        {21, false, "21 levels. Probably Spear type.", "spear.txt"},
        {10, false, "10 levels. Probably Wolfenstein type.", "wolfensteinSW.txt"},
        {2, false, "2 levels. Probably Spear type.", "SODdemo.txt"},
        {60, true, "60 levels. Probably Wolfenstein type.", "wolfenstein10.txt"},
        {10, true, "10 levels. Probably Wolfenstein type.", "wolfenstein10SW.txt"},
        {2, true, "2 levels. Probably Spear type.", "wolfenstein10.txt"},
        {0, false, "Open Descriptions file", "spear.txt"},
    };
    for (const Case& c : cases) {
        const DefinitionsSuggestion s = suggestDefinitions(c.levels, c.mapTemp);
        EXPECT_EQ(s.dialogTitle, c.title) << c.levels;
        EXPECT_EQ(s.fileName, c.file) << c.levels << c.mapTemp;
    }
}

namespace {

// Answers the definitions dialogs from a script and records what they showed.
struct ScriptedOpen {
    // The default script is empty, so any dialog call fails the test.
    explicit ScriptedOpen(std::deque<std::optional<std::filesystem::path>> script = {})
        : answers(std::move(script))
    {
    }

    // Each entry answers one dialog in turn, and nullopt acts as a cancel.
    std::deque<std::optional<std::filesystem::path>> answers;
    // The requests are kept in the order shown, so titles, filters, folders and names can be
    // compared.
    std::vector<OpenFileRequest> shown;

    OpenFileDialog dialog()
    {
        // The lambda captures this, so the ScriptedOpen must outlive the returned dialog; every
        // test keeps it in scope for the whole call.
        return [this](const OpenFileRequest& d) -> std::optional<std::filesystem::path> {
            shown.push_back(d);
            if (answers.empty()) {
                // A dialog beyond the script fails the test and is answered as a cancel.
                ADD_FAILURE() << "unexpected dialog " << d.title;
                return std::nullopt;
            }
            auto answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
};

} // namespace

TEST(DefinitionsChoice, UsesTheRememberedFileWithoutAsking)
{
    const wolf::test::TempFolder work;
    const auto remembered = work.writeText("mine.txt", "QT2  0 \r\n");
    const auto exchange = work.writeText("wp.lvl", "x");
    ScriptedOpen open;
    // The remembered file exists and the last flag is false, so no dialog opens. The wp.lvl in the
    // work folder is deleted as a side effect.
    EXPECT_EQ(chooseDefinitionsFile({work.path(), work.path(), 60, false, remembered, false}, open.dialog()),
              remembered);
    EXPECT_TRUE(open.shown.empty());
    EXPECT_FALSE(fileExists(exchange)) << "the level exchange copy is removed";
}

TEST(DefinitionsChoice, AsksWithTheSuggestionAndKeepsTheRememberedOnCancel)
{
    const wolf::test::TempFolder work;
    const auto remembered = work.writeText("mine.txt", "QT2  0 \r\n");
    ScriptedOpen open({std::nullopt});
    // Here the last flag is true, so the dialog opens even though the remembered file exists. A
    // cancel then returns the remembered path.
    EXPECT_EQ(chooseDefinitionsFile({work.path(), work.path(), 21, false, remembered, true}, open.dialog()),
              remembered);
    ASSERT_EQ(open.shown.size(), 1U);
    EXPECT_EQ(open.shown[0].title, "21 levels. Probably Spear type.");
    EXPECT_EQ(open.shown[0].filter, "Descriptions files (*.txt)|*.txt");
    // The initial folder is BRAKMIR under the work folder.
    EXPECT_EQ(open.shown[0].initialFolder, work.path() / "BRAKMIR");
    EXPECT_EQ(open.shown[0].fileName, "spear.txt");
}

TEST(DefinitionsChoice, AsksOnceMoreForAMissingFileThenFails)
{
    const wolf::test::TempFolder work;
    const auto chosen = work.writeText("chosen.txt", "QT2  0 \r\n");
    {
        // Nothing remembered: the first dialog picks a missing file, the second an existing one.
        ScriptedOpen open({work / "gone.txt", chosen});
        // Nothing is remembered, and picking a file that does not exist brings up one more dialog
        // instead of returning.
        EXPECT_EQ(chooseDefinitionsFile({work.path(), work.path(), 10, false, {}, false}, open.dialog()), chosen);
        EXPECT_EQ(open.shown.size(), 2U);
    }
    {
        // A remembered file that is gone asks once, without being told to.
        ScriptedOpen open({std::nullopt});
        // A remembered path that is gone opens the dialog once, and a cancel there throws
        // FileError.
        EXPECT_THROW(
            chooseDefinitionsFile({work.path(), work.path(), 10, false, work / "gone.txt", false}, open.dialog()),
            FileError);
        EXPECT_EQ(open.shown.size(), 1U);
    }
}

TEST(ClassesChoice, AsksWhenMissingOrToldTo)
{
    const wolf::test::TempFolder work;
    const auto remembered = work.writeText("mine.inf", " 1 Guard\r\n");
    const auto supplied = work.path() / "BRAKMIR" / "normal.inf";
    const OpenFileRequest expected{"Open classes file", "Infofile(*.inf)|*.inf", work.path() / "BRAKMIR", "normal.inf"};
    {
        ScriptedOpen open;
        // The remembered file exists and asking is not forced, so the empty script would fail if a
        // dialog appeared.
        EXPECT_EQ(chooseClassesFile(work.path(), remembered, false, open.dialog()), remembered);
    }
    {
        ScriptedOpen open({std::nullopt});
        EXPECT_EQ(chooseClassesFile(work.path(), remembered, true, open.dialog()), remembered);
        EXPECT_EQ(open.shown, std::vector<OpenFileRequest>{expected});
    }
    {
        ScriptedOpen open({std::nullopt});
        // The remembered file is gone and the dialog is cancelled, so the result falls back to
        // normal.inf under BRAKMIR, which this test never creates.
        EXPECT_EQ(chooseClassesFile(work.path(), work / "gone.inf", false, open.dialog()), supplied);
    }
    {
        ScriptedOpen open({work / "picked.inf"});
        // Nothing is remembered, so the dialog's answer is returned as is, even though no file was
        // written there.
        EXPECT_EQ(chooseClassesFile(work.path(), {}, false, open.dialog()), work / "picked.inf");
    }
    // The palette path is relative, and only the flag chooses between the two names.
    EXPECT_EQ(paletteFileFor(true), std::filesystem::path("palettes") / "spear.pal");
    EXPECT_EQ(paletteFileFor(false), std::filesystem::path("palettes") / "wolfenstein.pal");
}

} // namespace wolf::maps
