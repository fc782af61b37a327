/*
 * Tests for the map window's tool windows: the order in which they are created, where
 * `placeBeside` puts a tool window beside its main window, and what the Overview, the magnifier
 * and the tile fields show. The `MapWindowViews` fixture adds two helpers. One sends pointer moves
 * to the main map picture. The other finds a tool window by object name among the form's children.
 * Each test opens the map through the fixture and presses controls by object name. It then reads
 * the picture that the window's "Image1" label holds.
 */
#include "mapwindow.h"
#include "view/viewfixture.h"

#include "mapeditor/ui/toolplacement.h"
#include "mapeditor/view/magnifier.h"
#include "mapeditor/view/mappicture.h"

#include "common/ui/qimages.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>

namespace wolf::maps::test {

namespace {

// Drops any alpha, so the result compares equal to pixels of a picture converted to
// `Format_RGB32`.
QRgb qrgb(Rgb colour)
{
    return qRgb(colour.r, colour.g, colour.b);
}

// Each tool window that shows a picture carries a label named "Image1". The first one found under
// `window` is read as RGB32, so pixels compare as plain `QRgb` values.
QImage shown(QWidget* window)
{
    return window->findChild<QLabel*>("Image1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

class MapWindowViews : public MapWindow {
protected:
    // Sends two identical moves at one point, so the map sees the pointer rest there, as the
    // wiring tests' slow pointer does. The move carries no button, either pressed or held.
    void moveOverMap(int x, int y)
    {
        auto* map = control<QLabel>("Image1");
        for (int n = 0; n < 2; ++n) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), map->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(map, &move);
        }
    }
    // Several children can share a name, so only the one that is a top-level window counts. When
    // none is found, a non-fatal failure naming it is recorded and nullptr is returned.
    QWidget* window(const char* name)
    {
        for (QWidget* child : form->findChildren<QWidget*>(name)) {
            if (child->isWindow()) {
                return child;
            }
        }
        ADD_FAILURE() << name;
        return nullptr;
    }
};

TEST_F(MapWindowViews, WindowsAreCreatedInTheirOrder)
{
    QStringList titles;
    // `children()` lists the form's children in the order they were created. Menus are skipped
    // because a popup `QMenu` also reports `isWindow()`.
    for (QObject* child : form->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget)) {
            titles << widget->windowTitle();
        }
    }
    EXPECT_EQ(titles,
              (QStringList{"Help/Log", "3D View", "Statistics", "Title", "Overview", "Classes", "Modify image #s",
                           "Please set the level's dimensions", "Save maps with...", "Magnified 2.5 times"}));
}

// Each case puts the main window at the top of the available screen, 20 pixels down, and opens a
// 100 by 100 tool window. In the Below case only 50 pixels are left beside the main window, which
// is too few on either side. The ScreenEdge case also leaves only about 60 pixels under the main
// window.
TEST(ToolPlacement, AToolWindowOpensBesideTheMainWindowWhereTheScreenHasRoom)
{
    QWidget main;
    main.show();
    const QRect screen = main.screen()->availableGeometry();
    enum class Side { Right, Left, Below, ScreenEdge };
    const struct {
        int mainLeft;
        int mainWidth;
        int mainHeight;
        Side side;
    } cases[] = {
        {0, 300, 200, Side::Right},
        {screen.width() - 300, 300, 200, Side::Left},
        {0, screen.width() - 50, 200, Side::Below},                       // no room on either side
        {0, screen.width() - 50, screen.height() - 80, Side::ScreenEdge}, // nor below
    };
    for (const auto& [mainLeft, mainWidth, mainHeight, side] : cases) {
        main.setGeometry(screen.left() + mainLeft, screen.top() + 20, mainWidth, mainHeight);
        const QRect home = main.frameGeometry();
        // Made afresh in each case and destroyed at the end of the iteration. The first
        // `placeBeside` therefore always sees a window that has not been shown yet.
        QWidget tool(&main, Qt::Tool);
        tool.setFixedSize(100, 100);
        placeBeside(&tool, &main);
        tool.show();
        const QRect placed = tool.frameGeometry();
        switch (side) {
        case Side::Right:
            // `QRect::right()` is `left + width - 1`, so `+ 1` means the tool's frame touches the
            // main frame without overlapping it.
            EXPECT_EQ(placed.left(), home.right() + 1);
            break;
        case Side::Left:
            EXPECT_EQ(placed.right(), home.left() - 1);
            break;
        case Side::Below:
            EXPECT_EQ(placed.top(), home.bottom() + 1);
            // Below the main window, the tool is aligned with its right edge.
            EXPECT_EQ(placed.right(), home.right());
            break;
        case Side::ScreenEdge:
            EXPECT_EQ(placed.right(), screen.right());
            break;
        }
        if (side != Side::Below) {
            EXPECT_EQ(placed.top(), home.top()) << mainLeft;
        }

        // A window already showing stays where the user put it.
        tool.move(screen.left() + 5, screen.top() + 5);
        placeBeside(&tool, &main);
        EXPECT_EQ(tool.pos(), QPoint(screen.left() + 5, screen.top() + 5));
    }
}

TEST_F(MapWindowViews, ToolWindowsOpenBesideTheMainWindowNotOverItsControls)
{
    game.write("VSWAP.WL6", patternPageFile(20, {50, 60, 70}).data);
    open();
    form->show();
    const QRect screen = form->screen()->availableGeometry();
    form->setGeometry(screen.left(), screen.top(), form->minimumWidth(), form->minimumHeight());
    QApplication::processEvents();
    click("Overview");
    click("SpeedButton6");
    click("spb5");
    click("view3d");
    control<QAction>("Edit9")->trigger();
    for (const char* name : {"Form7", "Form12", "StatisticsWindow", "Form3", "Form5"}) {
        QWidget* tool = window(name);
        ASSERT_TRUE(tool->isVisible()) << name;
        const QRect placed = tool->frameGeometry();
        // The same rule as in the `placeBeside` test. Where the tool fits on the right it must not
        // cover the form. Otherwise it must sit under the form or flush with the screen's right
        // edge.
        if (form->frameGeometry().right() + placed.width() <= screen.right()) {
            EXPECT_FALSE(placed.intersects(form->frameGeometry())) << name;
        } else {
            // Too wide for the room on either side: out of its way if it can be.
            EXPECT_TRUE(placed.top() > form->frameGeometry().bottom() || placed.right() == screen.right()) << name;
        }
    }
}

TEST_F(MapWindowViews, TheOverviewShowsTheLevelAtThreePixelsATile)
{
    open();
    chooseLevel(2);
    auto* overviewButton = control<QToolButton>("Overview");
    ASSERT_TRUE(overviewButton->isVisibleTo(form.get()));
    overviewButton->click();
    QWidget* overview = window("Form7");
    ASSERT_TRUE(overview->isVisible());
    const QImage picture = shown(overview);
    // At three pixels a tile, 300 by 210 is a level of 100 by 70 tiles. The probes cover both
    // corners, an early cell and the middle.
    ASSERT_EQ(picture.size(), QSize(300, 210));
    const RgbImage expected = drawOverview(form->document().level(), form->resources()->pictures());
    for (const QPoint at : {QPoint(0, 0), QPoint(4, 4), QPoint(151, 100), QPoint(299, 209)}) {
        EXPECT_EQ(picture.pixel(at), qrgb(expected.at(at.x(), at.y()))) << at.x() << "," << at.y();
    }

    chooseLevel(1); // the Overview follows the level shown
    // Level 1 is 48 by 40 tiles, so the picture becomes 144 by 120.
    EXPECT_EQ(shown(overview).size(), QSize(48 * 3, 40 * 3));
}

TEST_F(MapWindowViews, TheMagnifierEnlargesTheMapAroundTheMouseInTheChosenLayer)
{
    open();
    click("SpeedButton6");
    QWidget* magnifier = window("Form12");
    ASSERT_TRUE(magnifier->isVisible());
    moveOverMap(100, 120);
    QImage picture = shown(magnifier);
    ASSERT_EQ(picture.size(), QSize(magnifierSide, magnifierSide));
    // With the pointer at (100, 120), the magnifier's top-left pixel is expected to be the map
    // picture's pixel at (48, 68), which is 52 pixels up and left of the pointer.
    EXPECT_EQ(picture.pixel(0, 0), qrgb(form->mapPicture().at(48, 68)));
    EXPECT_EQ(picture.pixel(104, 128), qRgb(0, 0, 0)); // the cross

    auto* floor = magnifier->findChild<QRadioButton*>("rb1");
    ASSERT_TRUE(floor->isVisibleTo(magnifier)); // the level has floors and ceilings
    floor->click();
    // The move is sent again after the layer changes, so the magnifier redraws from the Floors
    // drawing of the level.
    moveOverMap(100, 120);
    const RgbImage floors = form->resources()->painter().drawLevel(form->document().level(), EditLayer::Floors);
    EXPECT_EQ(shown(magnifier).pixel(0, 0), qrgb(floors.at(48, 68)));

    // The same button that opened the magnifier hides it again.
    click("SpeedButton6");
    EXPECT_FALSE(magnifier->isVisible());
}

TEST_F(MapWindowViews, TheTileFieldsDescribeTheTileUnderTheMouse)
{
    open();
    // Four pixels into the tile at column 3, row 4. The position field then reads "3 , 4".
    moveOverMap(3 * tilePitch + 4, 4 * tilePitch + 4);
    EXPECT_EQ(control<QLineEdit>("Edit2")->text(), "3 , 4");
    const int wall = form->document().level().cell(0, 3, 4);
    // Only the start of the field is checked: it begins with the plane-0 code, and further text
    // may follow.
    EXPECT_TRUE(control<QLineEdit>("Edit4")->text().startsWith(QString::number(wall)))
        << control<QLineEdit>("Edit4")->text().toStdString();
    EXPECT_FALSE(control<QLabel>("Image3")->pixmap().isNull());
}

} // namespace

} // namespace wolf::maps::test
