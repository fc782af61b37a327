/*
 * Drives the definitions editor through the map window fixture. The tests edit, add, delete and
 * undo entries, save a definitions file that reads back the same, step object image numbers, add
 * unlisted codes and edit the classes file. DefinitionsWindow opens the fixture's map, triggers
 * Edit9 to show the editor and finds the editor's child widgets by object name. lineOf reads a
 * code's line from the resources the map is drawn with, so each check sees what pressing USE
 * stored there.
 */
#include "mapwindow.h"

#include "mapeditor/definitions/columns.h"
#include "mapeditor/definitions/definitionsfile.h"
#include "mapeditor/ui/definitionseditor.h"

#include "common/files.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace wolf::maps::test {

namespace {

class DefinitionsWindow : public MapWindow {
protected:
    // editor is set only here, so part and press need openEditor to have run first.
    void openEditor()
    {
        open();
        control<QAction>("Edit9")->trigger();
        editor = control<DefinitionsEditor>("Form5");
        ASSERT_TRUE(editor->isVisible());
    }
    template <typename T> T* part(const char* name)
    {
        T* found = editor->findChild<T*>(name);
        // Reports the missing widget by name instead of failing silently.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void press(const char* name) { part<QToolButton>(name)->click(); }
    std::string lineOf(int code, LineKind kind)
    {
        const Definitions& definitions = form->resources()->definitions();
        const int index = definitions.lineOf(code, kind);
        // An unlisted code yields an empty string.
        return index > 0 ? definitions.line(index) : std::string();
    }

    DefinitionsEditor* editor = nullptr;
};

TEST_F(DefinitionsWindow, UseChangesTheDefinitionsTheMapIsDrawnWithAndUndoTakesItBack)
{
    openEditor();
    // The title is the file name followed by the line count.
    const std::string file = "spear.txt - " + std::to_string(form->resources()->definitions().lineCount()) + " Lines";
    EXPECT_EQ(editor->windowTitle().toStdString(), file);
    EXPECT_TRUE(part<QWidget>("Panel5")->isVisibleTo(editor)) << "entry 0 shows the header numbers";
    EXPECT_FALSE(part<QLineEdit>("Edit7")->isEnabled());
    EXPECT_FALSE(part<QToolButton>("undo")->isEnabled());

    editor->showEntry(1, solidKind);
    EXPECT_EQ(part<QLineEdit>("Edit7")->text(), "Wall 1");
    EXPECT_EQ(part<QLineEdit>("ed9")->text(), "auto");
    const std::string before = lineOf(1, LineKind::Solid);
    const int redraws = form->redrawCount();
    part<QLineEdit>("Edit7")->setText("Grüne Wand");
    part<QLineEdit>("Edit2")->setText("7");
    press("add");
    // The stored name is the Latin-1 form, with ü as one byte, padded to the 22 name columns.
    std::string name = "Gr\xFCne Wand";
    name.resize(22, ' ');
    // Stored layout: 6-column code, a space, 22-column name, two spaces, the picture right-aligned
    // in 12 columns, five spaces, then the entry's previous description, which is kept.
    EXPECT_EQ(lineOf(1, LineKind::Solid), "     1 " + name + "  " + "           7" + "     " + " wall texture pair");
    EXPECT_GT(form->redrawCount(), redraws) << "the map is drawn again";

    editor->showEntry(2, solidKind);
    part<QLineEdit>("Edit8")->setText("second change");
    press("add");
    // Undo reverts only the latest USE, so wall 2 gets its old description back while wall 1 keeps
    // its new name and undo becomes disabled.
    press("undo");
    EXPECT_EQ(columnsFrom(lineOf(2, LineKind::Solid), 50), "wall texture pair");
    EXPECT_EQ(columns(lineOf(1, LineKind::Solid), 8, 17), "Gr\xFCne Wand") << "only the second USE is undone";
    EXPECT_FALSE(part<QToolButton>("undo")->isEnabled());
    EXPECT_NE(lineOf(1, LineKind::Solid), before);
}

TEST_F(DefinitionsWindow, NewEntriesAreAddedAndDeletedAndNonsenseIsRefused)
{
    openEditor();
    editor->showEntry(999, solidKind);
    EXPECT_TRUE(part<QLabel>("Label1")->isVisibleTo(editor)) << " Not in List ";
    EXPECT_FALSE(part<QToolButton>("delete")->isEnabled());
    part<QLineEdit>("Edit7")->setText("New wall");
    // A picture field that is not all digits is refused with an error, leaving every line
    // unchanged.
    part<QLineEdit>("Edit2")->setText("12 oops");
    const std::vector<std::string> lines = form->resources()->definitions().lines();
    dialogs.expectError("The picture field \"12 oops\" is not a number of up to 12 digits; nothing was stored.");
    press("add");
    EXPECT_EQ(form->resources()->definitions().lines(), lines);

    part<QLineEdit>("Edit2")->setText("auto");
    press("add");
    // With picture auto and no description, the new line ends right after the name.
    EXPECT_EQ(lineOf(999, LineKind::Solid), "   999 New wall");
    EXPECT_FALSE(part<QLabel>("Label1")->isVisibleTo(editor));
    press("delete");
    EXPECT_EQ(lineOf(999, LineKind::Solid), "");
    EXPECT_TRUE(dialogs.done());
}

TEST_F(DefinitionsWindow, SaveFileWritesWhatTheReaderReadsBack)
{
    openEditor();
    editor->showEntry(5, solidKind);
    part<QLineEdit>("Edit7")->setText("Saved wall");
    press("add");
    const auto target = work / "BRAKMIR" / "mine.txt";
    dialogs.expectSave(target, "Save Descriptions file");
    press("save");
    EXPECT_TRUE(dialogs.done());
    const FileDialogOptions& shown = dialogs.fileDialogsShown().back();
    EXPECT_EQ(shown.fileName, "spear.txt");
    EXPECT_EQ(shown.filter, "Descriptions (*.txt)|*.txt");

    const Definitions read(readDefinitionsFile(target).lines);
    const Definitions& memory = form->resources()->definitions();
    EXPECT_EQ(read.lineCount(), memory.lineCount());
    // Compares descriptions of codes 0 to 699 in all three kinds between the saved file and
    // memory.
    for (int code = 0; code < 700; ++code) {
        for (const LineKind kind : {LineKind::Solid, LineKind::Object, LineKind::Saved}) {
            ASSERT_EQ(read.description(code, kind), memory.description(code, kind)) << code;
        }
    }
    EXPECT_EQ(editor->windowTitle().toStdString().substr(0, 11), "mine.txt - ");
}

TEST_F(DefinitionsWindow, MenuEditsAndTheImageNumbersWindow)
{
    openEditor();
    // With no first item chosen, the adjust action only shows the No guard here error.
    dialogs.expectError("No guard here");
    part<QAction>("Adjustobjectindices1")->trigger();

    editor->showEntry(23 + objectOffset, objectKind);
    EXPECT_EQ(part<QLineEdit>("ed8")->text(), "23");
    part<QLineEdit>("Edit2")->setText("40");
    press("add");
    // Sets the entry from which the image number steps start.
    editor->setFirstItem(23 + objectOffset);
    part<QAction>("Adjustobjectindices1")->trigger(); // opens the window; no step yet
    auto* imageNumbers = control<QWidget>("Form10");
    EXPECT_TRUE(imageNumbers->isVisible());
    EXPECT_EQ(numberIn(lineOf(23 + objectOffset, LineKind::Object), 36, 43), 40);
    // Each BitBtn1 click is one step: two clicks raise the picture from 40 to 42, and the counter
    // shows 2.
    imageNumbers->findChild<QToolButton*>("BitBtn1")->click();
    imageNumbers->findChild<QToolButton*>("BitBtn1")->click();
    EXPECT_TRUE(imageNumbers->isVisible());
    EXPECT_EQ(imageNumbers->findChild<QLabel*>("StaticText1")->text(), "2");
    EXPECT_EQ(numberIn(lineOf(23 + objectOffset, LineKind::Object), 36, 43), 42);

    // The fixture's levels use codes the definitions may not list.
    part<QAction>("Addunlisteditems1")->trigger();
    // After unlisted codes are added, USE is relabelled ACTIVATE!, a Timer1Timer tick blanks it,
    // and pressing USE restores it.
    EXPECT_EQ(part<QToolButton>("add")->text(), "ACTIVATE!");
    for (int code = 1; code <= 8; ++code) {
        EXPECT_NE(lineOf(code, LineKind::Solid), "") << code;
    }
    for (int code = 23; code < 63; ++code) {
        EXPECT_NE(lineOf(code + objectOffset, LineKind::Object), "") << code;
    }
    editor->Timer1Timer();
    EXPECT_EQ(part<QToolButton>("add")->text(), "") << "blinks";
    editor->showEntry(1, solidKind);
    press("add");
    EXPECT_EQ(part<QToolButton>("add")->text(), "USE");
    EXPECT_TRUE(dialogs.done());
}

TEST_F(DefinitionsWindow, ClassesAreEditedSavedAndUsedAtOnce)
{
    open();
    const auto classes = work / "BRAKMIR" / "normal.inf";
    dialogs.expectOpen(classes, "Open classes file");
    control<QAction>("EditClassestxt1")->trigger();
    auto* window = control<QWidget>("Form9");
    ASSERT_TRUE(window->isVisible());
    auto* memo = window->findChild<QPlainTextEdit*>("Memo3");
    EXPECT_EQ(memo->toPlainText().split('\n').size(), static_cast<int>(readLines(classes).size()));

    // Fewer than 23 lines: nothing counts as a door any more.
    memo->setPlainText(" 1 Guards\n 2 Dogs");
    const auto target = work / "BRAKMIR" / "short.inf";
    dialogs.expectSave(target, "Save classes file");
    window->findChild<QToolButton*>("Save")->click();
    EXPECT_TRUE(dialogs.done());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(readLines(target), (std::vector<std::string>{" 1 Guards", " 2 Dogs"}));
    // Saving applies the new classes at once: no door text is left, and class 1 is now Guards.
    EXPECT_EQ(form->resources()->context().classes.doorText(), "");
    EXPECT_EQ(form->resources()->context().classes.className(1), "Guards");
}

} // namespace

} // namespace wolf::maps::test
