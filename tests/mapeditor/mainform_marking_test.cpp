/*
 * Tests the window's marking and trace modes on the displayed map. Marking with "Not in list"
 * counts the tiles that have no definition line and makes them blink; unmarking stops it. Trace
 * mode must change only the picture: leaving it, saving or switching levels must keep the real,
 * untraced level. comparable and cellsOf turn the shown pixmap and the level into values that
 * compare directly. MarkingWindow reads the map label and sends mouse presses onto tiles.
 */
#include "mapwindow.h"

#include "mapeditor/definitions/columns.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <set>

namespace wolf::maps::test {

namespace {

QImage comparable(const QImage& image)
{
    // Converting both images to one format makes equality depend only on pixels, not on how the
    // pixmap stored them.
    return image.convertToFormat(QImage::Format_RGB32);
}

// Every plane of the level, row by row.
std::vector<std::uint16_t> cellsOf(const LevelBuffer& level)
{
    std::vector<std::uint16_t> cells;
    for (int plane = 0; plane < level.planes(); ++plane) {
        for (int y = 0; y < level.height(); ++y) {
            for (int x = 0; x < level.width(); ++x) {
                // The cells go plane by plane, then row by row, so two equal vectors mean every
                // plane of the two levels matches.
                cells.push_back(level.cell(plane, x, y));
            }
        }
    }
    return cells;
}

} // namespace

class MarkingWindow : public MapWindow {
protected:
    QImage shownMap() { return comparable(control<QLabel>("Image1")->pixmap().toImage()); }
    void pressOnTile(int x, int y, Qt::MouseButton button)
    {
        QLabel* map = control<QLabel>("Image1");
        // The press is placed 4 pixels into the tile, so it falls inside tile x,y and not on its
        // top-left edge.
        const QPointF at(x * tilePitch + 4, y * tilePitch + 4);
        QMouseEvent press(QEvent::MouseButtonPress, at, map->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(map, &press);
    }
};

TEST_F(MarkingWindow, NotInListBlinksEveryUndefinedTileAndCountsThemInTheCaption)
{
    open();
    // Code 0, an undefined wall code and an undefined object.
    LevelBuffer& changed = form->document().beginChange();
    changed.setCell(0, 2, 2, 0);
    changed.setCell(0, 3, 3, 300);
    changed.setCell(1, 5, 3, 700);
    QToolButton* mark = control<QToolButton>("mark");
    auto* select = control<QComboBox>("cmb2");
    EXPECT_FALSE(select->isEnabled());
    click("mark");
    ASSERT_TRUE(select->isEnabled());
    ASSERT_EQ(select->itemText(20), "Not in list");

    // The codes with a definition line, read from the definitions in use.
    std::set<int> solids;
    std::set<int> objects;
    const Definitions& definitions = form->resources()->definitions();
    for (int index = 1; index < definitions.lineCount(); ++index) {
        const std::string& line = definitions.line(index);
        (kindOf(line) == solidKind ? solids : objects).insert(numberIn(line, 1, 6));
    }
    const LevelBuffer& level = form->document().level();
    int undefined = 0;
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const int object = level.cell(1, x, y);
            // A tile counts once if its plane-0 code has no solid line, or if it has a nonzero
            // object whose code plus 256 has no object line; the object 700 is looked up as 956.
            undefined += !solids.contains(level.cell(0, x, y)) || (object != 0 && !objects.contains(object + 256));
        }
    }
    ASSERT_GE(undefined, 3);

    select->setCurrentIndex(20);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted by hand.
    emit select->activated(20);
    EXPECT_EQ(mark->text().toInt(), undefined);
    EXPECT_EQ(control<QPlainTextEdit>("Memo2")->toPlainText(), "Not in list");

    // The markers show for two ticks of every six.
    const QImage clean = shownMap();
    std::string blinking;
    // Eighteen ticks cover three six-tick cycles, so "MM....MM" appears whatever phase the
    // blinking starts in.
    for (int i = 0; i < 18; ++i) {
        tick();
        blinking += shownMap() == clean ? '.' : 'M';
    }
    EXPECT_TRUE(blinking.find("MM....MM") != std::string::npos) << blinking;

    click("mark");
    EXPECT_EQ(mark->text(), "MARK");
    EXPECT_FALSE(select->isEnabled());
    // After unmarking, no tick of a whole cycle may show a marker.
    for (int i = 0; i < 6; ++i) {
        tick();
        EXPECT_EQ(shownMap(), clean);
    }
}

TEST_F(MarkingWindow, LeavingTraceModeReturnsTheLevelExactlyFillsIncluded)
{
    open();
    const std::vector<std::uint16_t> before = cellsOf(form->document().level());
    const QImage untraced = shownMap();
    click("track");
    EXPECT_TRUE(control<QToolButton>("edith")->isHidden());
    const QImage traced = shownMap();
    EXPECT_NE(traced, untraced);
    // A right press in trace mode fills the floor area around the tile, changing the picture
    // again.
    pressOnTile(1, 1, Qt::RightButton);
    EXPECT_NE(shownMap(), traced) << "the floor area around the tile is filled";

    click("track");
    EXPECT_FALSE(control<QToolButton>("edith")->isHidden());
    EXPECT_EQ(cellsOf(form->document().level()), before);
    EXPECT_EQ(shownMap(), untraced);
    // Leaving trace mode must also record no level change, even though the fill altered the
    // display.
    EXPECT_EQ(form->document().levelChanges(), 0);
}

TEST_F(MarkingWindow, SavingOrStoringDuringTraceModeWritesTheUntracedLevel)
{
    open();
    form->document().beginChange().setCell(0, 5, 5, 3);
    // The expected map is the stored words with the first level replaced by its edited cells.
    // resize(2) keeps only the width and height words before the cells are appended.
    const std::vector<std::vector<std::uint16_t>> expected = [&] {
        auto words = levelWords(form->document().map());
        const LevelBuffer& level = form->document().level();
        std::vector<std::uint16_t>& first = words.front();
        first.resize(2);
        const std::vector<std::uint16_t> cells = cellsOf(level);
        first.insert(first.end(), cells.begin(), cells.end());
        return words;
    }();

    // Choosing a level keeps tracing on the new level and stores the real one.
    click("track");
    pressOnTile(1, 1, Qt::RightButton);
    // The edit at 5,5, not the trace fill, is what raises "Keep the changes?"; keeping it stores
    // the real level.
    dialogs.expectConfirm("Keep the changes?", true);
    chooseLevel(1);
    EXPECT_TRUE(control<QToolButton>("edith")->isHidden()) << "still tracing";
    // The stored first level must equal the expected untraced one while the window still traces.
    EXPECT_EQ(levelWords(form->document().map()).front(), expected.front());
    chooseLevel(0);
    // The area is filled again on level 0, so the save below runs while traced tiles are on
    // screen.
    pressOnTile(1, 1, Qt::RightButton);

    dialogs.expectConfirm(saveNow, true).expectConfirm("No backup. Create one?", true).expectInfo("Maps saved");
    click("bt8");
    EXPECT_TRUE(dialogs.done());
    EXPECT_FALSE(control<QToolButton>("edith")->isHidden()) << "saving left trace mode";
    EXPECT_EQ(levelWords(*openMap(mapPath, 7).file), expected);
}

} // namespace wolf::maps::test
