// The parts of the map window that work together: the definitions editor
// follows the map, the preview follows the pointer, the marking and tracing
// reach the editor, and the definitions and classes can be chosen anew.
#include "mapwindow.h"
#include "view/viewfixture.h"

#include "mapeditor/ui/codepreviewlabel.h"
#include "mapeditor/ui/editorpanel.h"
#include "mapeditor/ui/markingpanel.h"

#include "common/files.h"
#include "common/ui/imagelistbox.h"
#include "common/ui/qimages.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>

namespace wolf::maps::test {

namespace {

// The map window on a game with a page file.
class MapWiring : public MapWindow {
protected:
    // The page file lets the resources load pages, and the `ASSERT` in setup stops each test if
    // they did not. The form is shown and events are processed before any test, so list views have
    // laid-out rows whose rectangles can be clicked.
    void SetUp() override
    {
        MapWindow::SetUp();
        game.write("VSWAP.WL6", patternPageFile(20, {50, 60, 70}).data);
        open();
        ASSERT_TRUE(form->resources()->hasPages());
        // Shown, so the lists have rows to point at.
        form->show();
        QApplication::processEvents();
    }
    void showEditor()
    {
        // Processing events lets the editor panel lay out its lists before tests read item
        // rectangles.
        click("edith");
        QApplication::processEvents();
    }

    static void mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // On a press the button is also held. For a release nothing is held any more. A move is
        // sent with no button at all, so it counts as hovering, not dragging.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    QLabel* mapPicture()
    {
        // The Overview and the magnifier also hold a label named "Image1". Only the one inside the
        // form itself is the map picture.
        for (QLabel* label : form->findChildren<QLabel*>("Image1")) {
            if (label->window() == form.get()) {
                return label;
            }
        }
        return nullptr;
    }
    // A point four pixels into tile (x, y).
    static QPoint tileCentre(int x, int y) { return {x * tilePitch + 4, y * tilePitch + 4}; }
    // The entry list's cell of entry n, in its object half or its wall half.
    static QPoint entryCell(int entry, bool object)
    {
        // The entry list is a grid of 16 columns with cells 10 pixels square. Each cell's upper
        // part is the wall half and its lower part is the object half. For entry 364 in its object
        // half: x = 12 * 10 + 4 = 124 and y = 22 * 10 + 6 = 226.
        return {(entry % 16) * 10 + 4, (entry / 16) * 10 + (object ? 6 : 1)};
    }
    QString shownEntry() { return control<QLineEdit>("ed8")->text(); }
    EditorPanel* editorPanel() { return control<EditorPanel>("EditorPanel"); }
    CodePreviewLabel* preview() { return control<CodePreviewLabel>("indx"); }
};

TEST_F(MapWiring, TheDefinitionsEditorShowsWhatIsClickedOnTheMapInTheListsAndTheEntryList)
{
    // Opening the definitions editor starts its entry field at "0".
    control<QAction>("Edit9")->trigger();
    ASSERT_EQ(shownEntry(), "0");
    const LevelBuffer& level = form->document().level();

    mouse(mapPicture(), QEvent::MouseButtonPress, tileCentre(0, 0));
    EXPECT_EQ(shownEntry(), QString::number(level.cell(0, 0, 0)));

    showEditor();
    ImageListBox* walls = editorPanel()->imlb1;
    ASSERT_GT(walls->count(), 2);
    const QRect row = walls->visualItemRect(walls->item(2));
    mouse(walls->viewport(), QEvent::MouseButtonPress, row.center());
    // A press on a list row shows that row's code, not the row number.
    EXPECT_EQ(shownEntry(), QString::number(*editorPanel()->codeAt(EditLayer::Walls, 2)));

    // The entry list: a guard's object entry is also where "Modify image #s" starts.
    auto* entries = control<QLabel>("Image9");
    // The object half of entry 364 is expected to show entry 108.
    mouse(entries, QEvent::MouseButtonPress, entryCell(256 + 108, true));
    EXPECT_EQ(shownEntry(), "108");
    control<QAction>("Adjustobjectindices1")->trigger();
    auto* imageNumbers = control<QWidget>("Form10");
    EXPECT_TRUE(imageNumbers->isVisible());
    // All scripted prompts were used, so no warning such as "No guard here" came up.
    EXPECT_TRUE(dialogs.done()) << "no \"No guard here\"";
    const QRect placed = imageNumbers->frameGeometry();
    qWarning() << "DBG" << placed << control<QWidget>("Form5")->frameGeometry() << form->frameGeometry()
               << entries->geometry();
    // Two tool windows opened from the same form must not cover each other.
    EXPECT_FALSE(placed.intersects(control<QWidget>("Form5")->frameGeometry())) << "beside the definitions editor";
}

TEST_F(MapWiring, ThePreviewFollowsTheMapAndThePickerListsAndTheirArrowKeys)
{
    EXPECT_FALSE(preview()->shown());
    // The fields follow a slow pointer.
    mouse(mapPicture(), QEvent::MouseMove, tileCentre(0, 0));
    mouse(mapPicture(), QEvent::MouseMove, tileCentre(0, 0));
    // A single move has not set the preview, so it is the repeated move at one point that sets it.
    ASSERT_TRUE(preview()->shown());
    EXPECT_EQ(preview()->shown()->entry, form->document().level().cell(0, 0, 0));
    EXPECT_FALSE(preview()->pixmap().isNull());

    showEditor();
    ImageListBox* walls = editorPanel()->imlb1;
    mouse(walls->viewport(), QEvent::MouseMove, walls->visualItemRect(walls->item(1)).center());
    ASSERT_TRUE(preview()->shown());
    EXPECT_EQ(preview()->shown()->entry, *editorPanel()->codeAt(EditLayer::Walls, 1));

    // Changing the current row by code updates the preview just as a hover does.
    walls->setCurrentRow(2);
    EXPECT_EQ(preview()->shown()->entry, *editorPanel()->codeAt(EditLayer::Walls, 2));
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(walls, &right);
    // Right arrow clears `lightSide` and left arrow sets it again. Both keys are sent to the walls
    // list while row 2 is current.
    EXPECT_FALSE(preview()->shown()->lightSide);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(walls, &left);
    EXPECT_TRUE(preview()->shown()->lightSide);

    // "v" ("Drag here") lowers the lists.
    auto* handle = control<QLabel>("Panel17");
    // The panel is made 600 pixels tall so that lowering the lists has room.
    editorPanel()->resize(editorPanel()->width(), 600);
    const int top = editorPanel()->pickerTop();
    mouse(handle, QEvent::MouseButtonPress, QPoint(3, 3));
    // Built by hand and not through `mouse`, because this move must carry the held left button to
    // count as a drag from (3, 3) down to (3, 80).
    QMouseEvent drag(QEvent::MouseMove, QPointF(3, 80), handle->mapToGlobal(QPointF(3, 80)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &drag);
    // Activating the layout applies the new geometry before `pickerTop` is read again.
    editorPanel()->layout()->activate();
    EXPECT_GT(editorPanel()->pickerTop(), top);
}

TEST_F(MapWiring, ThePickerListsShowTheDefinitionsTextsInTheFixedPitchFont)
{
    showEditor();
    ImageListBox* objects = editorPanel()->pickerList(EditLayer::Objects);
    EXPECT_EQ(objects->font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QStringList texts;
    for (int row = 0; row < objects->count(); ++row) {
        // Collects every object row whose code is 19. Exactly one is expected, with its text in
        // columns after trimming the ends.
        if (editorPanel()->codeAt(EditLayer::Objects, row) == 19) {
            texts << objects->item(row)->text().trimmed();
        }
    }
    EXPECT_EQ(texts, QStringList{"19  10 Player start north"});
}

TEST_F(MapWiring, AWiderWindowGivesTheMapViewItsWholeLevelThenThePickerListsTheRest)
{
    showEditor();
    ImageListBox* walls = editorPanel()->pickerList(EditLayer::Walls);
    const int before = walls->width();
    // A thousand more pixels of width. Activating the layout lays them out at once, so widths are
    // read after the change.
    form->resize(form->width() + 1000, form->height());
    form->layout()->activate();
    auto* view = control<QWidget>("ScrollBox1");
    EXPECT_EQ(view->width(), view->maximumWidth()) << "the map view has all it can show";
    EXPECT_GT(walls->width(), before);
    // The editor panel reaches to within 10 pixels of the form's right edge.
    EXPECT_GE(editorPanel()->geometry().right(), form->width() - 10) << "no empty room on the right";
}

TEST_F(MapWiring, MarkingInTheFloorViewAndTracingReachTheEditor)
{
    showEditor();
    auto* panel = control<MarkingPanel>("MarkingPanel");
    click("mark");
    editorPanel()->bt4->click(); // Floors
    QApplication::processEvents();
    ImageListBox* structures = editorPanel()->imlb4;
    ASSERT_GT(structures->count(), 0);
    mouse(structures->viewport(), QEvent::MouseButtonPress, structures->visualItemRect(structures->item(0)).center());
    // With marking on, choosing the first floor structure in the Floors list draws an overlay. It
    // is expected to differ from the plain map picture.
    EXPECT_NE(panel->overlay(), toQImage(form->mapPicture())) << "the tiles without a floor carry markers";
    // Turns marking off again before tracing starts.
    click("mark");

    // A right click while tracing fills the floor and makes it the right item.
    editorPanel()->bt1->click();
    click("track");
    mouse(mapPicture(), QEvent::MouseButtonPress, tileCentre(5, 5), Qt::RightButton);
    // The right click at tile (5, 5) is expected to leave a non-zero right-hand item in the
    // editor's Walls layer.
    EXPECT_NE(form->editor().item(EditLayer::Walls, Side::Right), 0);
    click("track");
}

TEST_F(MapWiring, DefinsAndClassesChooseTheFilesAnewAndTheSpearFlagReachesTheCaption)
{
    const auto wolfenstein = work / "BRAKMIR" / "wolfenstein.txt";
    // The scripted open dialog answers with this path. The second argument is the dialog's title.
    dialogs.expectOpen(wolfenstein, "3 levels. Probably Spear type.");
    click("Defins");
    EXPECT_EQ(form->resources()->files().definitions, wolfenstein);
    EXPECT_FALSE(form->document().gameType().spear);
    // The caption keeps the game type's text as it stands, including the two spaces before "type".
    EXPECT_EQ(form->windowTitle().toStdString(), mapPath.string() + " - Wolfenstein 1.4  type");
    EXPECT_EQ(control<QToolButton>("Defins")->toolTip(), "wolfenstein.txt");

    const auto spear = work / "BRAKMIR" / "spear.txt";
    dialogs.expectOpen(spear, "3 levels. Probably Spear type.");
    click("Defins");
    EXPECT_TRUE(form->document().gameType().spear);
    // Choosing the Spear definitions sets the document's spear flag, and the caption follows it.
    EXPECT_EQ(form->windowTitle().toStdString(), mapPath.string() + " - Spear of Destiny  type");

    // A copy of `normal.inf` under a new name, so the tooltip can show that this file was chosen
    // and not the default one.
    const auto classes = work.writeText("mine.inf", readText(work / "BRAKMIR" / "normal.inf"));
    dialogs.expectOpen(classes, "Open classes file");
    click("Classes");
    EXPECT_EQ(control<QToolButton>("Classes")->toolTip(), "mine.inf");
    EXPECT_TRUE(dialogs.done());
}

} // namespace

} // namespace wolf::maps::test
