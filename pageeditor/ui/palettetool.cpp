/*
 * Builds a palette by sampling the screen colour under the mouse and storing it into a chosen cell
 * of a 16 by 16 grid, and can turn a selected wall of the opened game file into a palette wall. A
 * 100 ms timer keeps the swatch (swatch_) current, Space copies it into entry_ and moves on, and
 * every change ends in redraw. The main window has to feed setGameFile, setSelectedItem and
 * setUnsavedChanges before the palette wall button can do anything. Closing the window hands the
 * game its own file back once a palette wall has gone in. Button bodies run through guarded.
 */
#include "palettetool.h"

#include "picturebox.h"

#include "pageeditor/items/palettewall.h"

#include "common/error.h"
#include "common/files.h"
#include "common/palettefile.h"
#include "common/toollog.h"
#include "common/ui/desktop.h"
#include "common/ui/handlerguard.h"
#include "common/ui/qimages.h"
#include "common/ui/qpaths.h"
#include "common/ui/speedbutton.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace wolf::page {

namespace {

const std::string startTheModMessage = "Start the mod and find a palettewall";
const std::string selectAWallMessage = "The palette wall replaces a wall: please select a wall first.";
const std::string chunksMovedMessage = "The selected wall does not lie at the same place in the game file until the "
                                       "changes are saved: please save or undo them first.";
const std::string noScreenshotMessage = "The clipboard holds no picture: take a screenshot of the mod first.";

// The colour under the mouse, grabbed from the screen it is on.
Rgb colourUnderCursor()
{
    // QCursor::pos is in global coordinates, but grabWindow(0, ...) takes coordinates relative to
    // the grabbed screen, so the screen's top-left is subtracted.
    const QPoint at = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(at);
    // A cursor that lies on no screen, or a failed grab, yields a default-constructed Rgb rather
    // than an error.
    if (!screen) {
        return {};
    }
    const QPoint local = at - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull()) {
        return {};
    }
    const QColor colour = pixel.pixelColor(0, 0);
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// Only the red channel is checked, for example a red of 5 gives 5 % 4 = 1 and returns true; the
// result decides whether "Multiples of 4" is enabled.
bool anyRedNotMultipleOf4(const Palette& palette)
{
    for (int i = 0; i < Palette::size; ++i) {
        if (palette[i].r % 4 != 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// screenColour_ starts as the real screen sampler; setScreenColour can replace it before the timer
// first fires.
PaletteTool::PaletteTool(const ProgramFolders& folders, Dialogs& dialogs, Desktop& desktop, ToolLog& log,
                         QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , workFolder_(folders.work)
    , dataFolder_(folders.data)
    , dialogs_(dialogs)
    , desktop_(desktop)
    , log_(log)
    , screenColour_(colourUnderCursor)
{
    setObjectName("Form3");
    setWindowTitle("     Palette tool");
    Image3 = new PictureBox(this, "Image3", QSize(161, 161));
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Shape1 = new QLabel(this);
    Shape1->setObjectName("Shape1");
    Shape1->setFixedSize(24, 24);
    Shape1->setAutoFillBackground(true);
    Label6 = new QLabel("RGB: ", this);
    Label6->setObjectName("Label6");
    spb1 = speedButton(this, "spb1", "Insert palettewall ");
    sb2 = speedButton(this, "sb2", " Paste screenshot  ");
    SpeedButton7 = speedButton(this, "SpeedButton7", "Clear palette");
    SpeedButton5 = speedButton(this, "SpeedButton5", "Open palette");
    sb4 = speedButton(this, "sb4", "Multiples of 4");
    spb3 = speedButton(this, "spb3", "Save palette");

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    for (QWidget* widget : std::initializer_list<QWidget*>{spb1, sb2, SpeedButton7, SpeedButton5, sb4, spb3}) {
        buttons->addWidget(widget);
    }
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(Image3, 0, 0, 1, 2);
    grid->addLayout(buttons, 0, 2, 3, 1);
    grid->addWidget(Shape1, 1, 0);
    grid->addWidget(Label6, 1, 1);
    grid->addWidget(Label1, 2, 0, 1, 2);

    // saveDialog copies the open options first, so both dialogs start in the same palettes folder
    // and differ only in the default extension and the overwrite prompt.
    openDialog.filter = "Palette file (*.pal;*.act)|*.pal;*.act";
    openDialog.initialFolder = dataFolder_ / "palettes";
    saveDialog = openDialog;
    saveDialog.defaultExtension = "pal";
    saveDialog.confirmOverwrite = true;

    // The timer is started by showTool and stopped only in closeEvent, so the swatch keeps
    // updating while the window is shown.
    pickTimer_ = new QTimer(this);
    pickTimer_->setInterval(100);
    connect(pickTimer_, &QTimer::timeout, this, &PaletteTool::pickTimer);
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    connect(space, &QShortcut::activated, this, &PaletteTool::capture);
    connect(Image3, &PictureBox::pressed, this, &PaletteTool::Image3Click);
    connect(Image3, &PictureBox::moved, this, &PaletteTool::Image3MouseMove);
    const std::pair<QToolButton*, void (PaletteTool::*)()> clicks[] = {
        {spb1, &PaletteTool::spb1Click},
        {sb2, &PaletteTool::sb2Click},
        {SpeedButton7, &PaletteTool::SpeedButton7Click},
        {SpeedButton5, &PaletteTool::SpeedButton5Click},
        {sb4, &PaletteTool::sb4Click},
        {spb3, &PaletteTool::spb3Click},
    };
    for (const auto& [button, handler] : clicks) {
        connect(button, &QToolButton::clicked, this, handler);
    }
    // Stays disabled until a captured or opened colour gives it a reason (see showTool and
    // capture).
    sb4->setEnabled(false);
    redraw();
}

void PaletteTool::setGameFile(const std::filesystem::path& gameFile, int side)
{
    // spb1Click changes the button text when no game file is open; a new game file puts the usual
    // text back.
    if (gameFile != gameFile_) {
        spb1->setText("Insert palettewall ");
    }
    gameFile_ = gameFile;
    side_ = side;
}

void PaletteTool::showTool()
{
    // Enabled states are worked out again on each showing, because the palette and the game file
    // may have changed while the window was hidden.
    sb4->setEnabled(anyRedNotMultipleOf4(palette_));
    spb1->setEnabled(!gameFile_.empty());
    sb2->setEnabled(!gameFile_.empty());
    pickTimer_->start();
    // Only a hidden window is placed, so a window the user has already moved stays where it is.
    if (!isVisible()) {
        placeBesideMainWindow();
    }
    show();
    raise();
}

void PaletteTool::placeBesideMainWindow()
{
    if (!parentWidget() || !parentWidget()->screen()) {
        return;
    }
    adjustSize();
    const QRect main = parentWidget()->window()->frameGeometry();
    const QRect screen = parentWidget()->screen()->availableGeometry();
    const QSize size = frameGeometry().size();
    // The right side is tried first, then the left. For example, with the main window's right edge
    // at 800, a tool 200 wide and the screen's right edge at 1920, 1000 < 1920, so the tool moves
    // to x 801.
    if (main.right() + size.width() < screen.right()) {
        move(main.right() + 1, main.top());
    } else if (main.left() - size.width() >= screen.left()) {
        move(main.left() - size.width(), main.top());
    } else {
        // No room beside: over the lower end of the list, clear of the buttons.
        move(std::max(screen.left(), main.left()), std::max(screen.top(), main.bottom() - size.height()));
    }
}

void PaletteTool::redraw()
{
    Image3->setImage(toQImage(paletteGrid(palette_)));
    // Each cell is 10 pixels square: entry 37 is column 5, row 2, so the marker is QRect(50, 20,
    // 10, 10).
    Image3->setMarker(QRect(10 * (entry_ % 16), 10 * (entry_ / 16), 10, 10));
}

// the palette grid
void PaletteTool::Image3Click(QPoint at)
{
    // The clamps keep a click on the last pixel row or column, where 160 / 10 = 16, inside cell
    // 15.
    const int column = std::clamp(at.x() / 10, 0, 15);
    const int row = std::clamp(at.y() / 10, 0, 15);
    entry_ = row * 16 + column;
    redraw();
}

// the palette grid, under the mouse
void PaletteTool::Image3MouseMove(QPoint at)
{
    // Shows the index under the mouse without selecting it, using the same cell arithmetic as
    // Image3Click.
    Label1->setText(QString::number(std::clamp(at.y() / 10, 0, 15) * 16 + std::clamp(at.x() / 10, 0, 15)));
}

void PaletteTool::pickTimer()
{
    // The swatch is painted through the Window role, which shows because Shape1 fills its
    // background automatically.
    swatch_ = screenColour_();
    QPalette look = Shape1->palette();
    look.setColor(QPalette::Window, QColor(swatch_.r, swatch_.g, swatch_.b));
    Shape1->setPalette(look);
    Label6->setText(QString("RGB: %1,%2,%3").arg(swatch_.r).arg(swatch_.g).arg(swatch_.b));
}

// the Space key
void PaletteTool::capture()
{
    // Sampling here means the stored colour is the one under the cursor when Space is pressed, not
    // one up to 100 ms old.
    pickTimer();
    palette_.set(entry_, swatch_);
    // At the last entry the index stops, so further presses keep overwriting that entry.
    if (entry_ < Palette::size - 1) {
        ++entry_;
    }
    // Capturing can only enable the rounding button; it is disabled again only by sb4Click.
    if (swatch_.r % 4 != 0) {
        sb4->setEnabled(true);
    }
    redraw();
}

// "Insert palettewall "
void PaletteTool::spb1Click()
{
    if (gameFile_.empty()) {
        spb1->setText("Open vswap file !");
        dialogs_.inform(startTheModMessage);
        return;
    }
    if (!selected_ || selected_->kind != ItemKind::Wall) {
        dialogs_.inform(selectAWallMessage);
        return;
    }
    guarded([&] {
        // The wall is written into the game file as it is on disk: its
        // tables must put the wall where the work copy does.
        const PageFile onDisk = readPageFile(readFile(gameFile_), gameFile_);
        // The game file is read again from disk. The wall is refused when there are unsaved
        // changes, when its pointer is at or past firstSprite, or when its offset on disk differs
        // from the work copy's.
        if (unsaved_ || selected_->pointer >= onDisk.firstSprite
            || onDisk.offset(selected_->pointer) != selected_->offset) {
            dialogs_.inform(chunksMovedMessage);
            return;
        }
        if (!dialogs_.confirm("INSERT PALETTEWALL?")) {
            return;
        }
        // After insertion the button stays disabled until showTool runs again with a game file
        // set.
        insertPaletteWall(gameFile_, workFolder_, selected_->offset, side_);
        spb1->setEnabled(false);
        dialogs_.inform(startTheModMessage);
    });
}

// " Paste screenshot  "
void PaletteTool::sb2Click()
{
    guarded([&] {
        const QImage shot = QGuiApplication::clipboard()->image();
        if (shot.isNull()) {
            dialogs_.inform(noScreenshotMessage);
            return;
        }
        // The screenshot always goes to the same file in the work folder, replacing the one
        // before.
        const std::filesystem::path file = workFolder_ / "vswshot.png";
        if (!shot.save(toQString(file))) {
            throw FileError(file, "cannot write the screenshot");
        }
        desktop_.openInPaint(file);
    });
}

// "Clear palette"
void PaletteTool::SpeedButton7Click()
{
    // Only the colours are reset; entry_ and the rounding button keep their state.
    palette_ = Palette();
    redraw();
}

// "Open palette"
void PaletteTool::SpeedButton5Click()
{
    const auto chosen = dialogs_.openFile(openDialog);
    if (!chosen) {
        return;
    }
    const std::string extension = chosen->extension().string();
    guarded([&] {
        if (extension == ".pal" || extension == ".act") {
            palette_ = readPaletteFile(*chosen);
        }
        setWindowTitle(toQString(chosen->filename()) + " palette");
    });
    // Runs outside guarded, so the grid is redrawn even when reading the file failed.
    redraw();
}

// "Multiples of 4"
void PaletteTool::sb4Click()
{
    palette_.roundToMultiplesOf4();
    // Rounding leaves no red off a multiple of 4, so the button has nothing more to do until
    // capture changes a colour.
    sb4->setEnabled(false);
    redraw();
}

// "Save palette"
void PaletteTool::spb3Click()
{
    const auto chosen = dialogs_.saveFile(saveDialog);
    if (!chosen) {
        return;
    }
    guarded([&] {
        // Only ".pal" is written as JascPal; any other extension, such as ".act", gets the
        // ColourTable format.
        writePaletteFile(*chosen, palette_,
                         chosen->extension() == ".pal" ? PaletteFormat::JascPal : PaletteFormat::ColourTable);
        setWindowTitle(toQString(chosen->filename()));
        log_.append("   Saved palette " + chosen->string());
    });
}

void PaletteTool::closeEvent(QCloseEvent* event)
{
    pickTimer_->stop();
    // The game gets its own file back whenever a palette wall is in it, even
    // when the tool was hidden and shown again since the wall went in.
    guarded([&] {
        // paletteWallGame is checked on every close rather than tracked in a flag, so a wall
        // inserted during an earlier showing is still restored.
        if (paletteWallGame(workFolder_)) {
            dialogs_.inform("The mod will be restored");
            (void)restorePaletteWallCopy(workFolder_);
        }
    });
    // The close always goes ahead, whatever the restore did.
    event->accept();
}

// Every button body goes through here, so all of them hand their work to runHandler with the same
// dialogs and log.
void PaletteTool::guarded(const std::function<void()>& body)
{
    runHandler(dialogs_, log_, body);
}

} // namespace wolf::page
