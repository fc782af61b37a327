// What users of the page window ran into: panels and previews that did not
// follow the selection, buttons that moved or never came back, text that
// came out garbled.
#include "pagewindow.h"

#include "pageeditor/media/wavfile.h"
#include "pageeditor/ui/descriptionspanel.h"
#include "pageeditor/ui/picturebox.h"

#include "common/ui/qtdialogs.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <unistd.h>

namespace wolf::page {

namespace {

// Replaced items are marked with this colour in the corner of their thumbnail.
constexpr Rgb red{255, 0, 0};

QColor captionColour(QToolButton* button)
{
    // A tool button's caption colour, which the tests read to tell whether its panel is open.
    return button->palette().color(QPalette::ButtonText);
}

// An 8-bit mono WAV file of `rate` samples a second.
Bytes wavAtRate(std::uint32_t rate, std::size_t samples)
{
    Bytes wav = wavFile(Bytes(samples, 150));
    for (int i = 0; i < 4; ++i) {
        // Bytes 24 to 27 of the WAV header hold the sample rate and 28 to 31 the byte rate, both
        // little-endian; for 8-bit mono they are equal.
        wav[24 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(rate >> (8 * i));
        wav[28 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(rate >> (8 * i));
    }
    return wav;
}

} // namespace

TEST_F(PageWindow, ForExpertsOnlyComesBackWithEveryOpen)
{
    startAndOpen();
    // Becoming expert shows Panel8 and hides Spb6.
    becomeExpert();
    EXPECT_FALSE(control<QWidget>("Panel8")->isHidden());
    EXPECT_TRUE(control<QWidget>("Spb6")->isHidden());

    dialogs.expectOpen(gameFile).expectOpen(std::nullopt, "Open list").expectOpen(std::nullopt);
    // Each open hides the expert panel again and shows Spb6.
    click("opn");
    EXPECT_TRUE(control<QWidget>("Panel8")->isHidden());
    EXPECT_FALSE(control<QWidget>("Spb6")->isHidden());
    becomeExpert();
    EXPECT_FALSE(control<QWidget>("Panel8")->isHidden());
    EXPECT_TRUE(dialogs.done());
}

TEST_F(PageWindow, TheImportPreviewAndUseFollowTheSelectedKind)
{
    startAndOpen();
    auto* use = control<QToolButton>("use");
    auto* preview = control<PictureBox>("Image4");
    select(5);
    click("sb3");
    // A sound of another rate, resampled: the note stays in view.
    const auto wav = work.write("voice.wav", wavAtRate(11025, 11025));
    dialogs.expectOpen(wav, "Open soundfile").expectConfirm("Sound is 11025Hz. Resample to 6896 Hz?", true);
    click("fromFile");
    ASSERT_TRUE(dialogs.done());
    EXPECT_TRUE(use->isEnabled());
    EXPECT_EQ(text("Label12"), "Resamp. 1 sec");
    EXPECT_FALSE(control<QLabel>("Label12")->isHidden());
    // Kept to check that the sound's import comes back later.
    const QImage waveform = preview->image();

    // A wall cannot take the sound: no waveform, no USE.
    select(1);
    EXPECT_FALSE(use->isEnabled());
    EXPECT_NE(preview->image(), waveform);
    EXPECT_EQ(text("Label12"), "");

    dialogs.expectOpen(pictureFile(9), "Import picture");
    click("fromFile");
    EXPECT_TRUE(use->isEnabled());
    const QImage picture = preview->image();
    // The imported picture is drawn in the current palette: colour 9 at (60,60).
    EXPECT_EQ(picture.pixelColor(60, 60),
              QColor(form->currentPalette()[9].r, form->currentPalette()[9].g, form->currentPalette()[9].b));
    // Each kind finds its own import again.
    select(5);
    EXPECT_EQ(preview->image(), waveform);
    EXPECT_TRUE(use->isEnabled());
    select(0);
    EXPECT_EQ(preview->image(), picture);
}

TEST_F(PageWindow, ReplacedItemsAreMarkedExportedAndTheCaptionGivesTheNewSize)
{
    startAndOpen();
    replaceWithPicture(1, 9);
    const auto thumbnail = [&](int row) { return form->items().items[static_cast<std::size_t>(row)].thumbnail; };
    // Replaced wall 1 has a red corner while its other pixels show the new colour; wall 0 stays
    // unmarked.
    EXPECT_EQ(thumbnail(1).at(0, 0), red);
    EXPECT_EQ(thumbnail(1).at(15, 15), form->currentPalette()[9]);
    EXPECT_NE(thumbnail(0).at(0, 0), red);
    // The new wall goes to other instances as it now is.
    const Bytes exported = readFile(work / "wp.bmp");
    EXPECT_EQ(exported, bmpFile(IndexedImage(64, 64, 9), form->currentPalette()));
    // The title adds the size in bytes of the work copy.
    EXPECT_EQ(
        form->windowTitle(),
        QString("%1, %2 bytes").arg(QString::fromStdString(gameFile.string())).arg(readFile(work / "vswap0").size()));

    select(5);
    dialogs.expectOpen(work.write("voice.wav", wavFile(Bytes(3000, 200))), "Open soundfile");
    click("fromFile");
    click("use");
    // A sound replaced the same way is marked too and goes out as wp.wav.
    EXPECT_EQ(thumbnail(5).at(0, 0), red);
    EXPECT_EQ(wavSamples(readFile(work / "wp.wav"), inspectWav(readFile(work / "wp.wav"), "wp.wav")), Bytes(3000, 200));

    // Undo takes back only the last change: the sound loses its mark, wall 1 keeps it, and the
    // title follows the new size.
    click("undo");
    EXPECT_NE(thumbnail(5).at(0, 0), red);
    EXPECT_EQ(thumbnail(1).at(0, 0), red);
    EXPECT_EQ(
        form->windowTitle(),
        QString("%1, %2 bytes").arg(QString::fromStdString(gameFile.string())).arg(readFile(work / "vswap0").size()));
}

TEST_F(PageWindow, AStoppedOpenLeavesTheWindowAsBeforeAnyOpen)
{
    startAndOpen();
    // The palette tool is open when the stopped open starts.
    click("spbt3");
    form->setLoadObserver([this](int) { click("Label7"); });
    dialogs.expectOpen(gameFile).expectOpen(std::nullopt, "Open list").expectOpen(std::nullopt);
    click("opn");
    // The title, dark red background, hidden spbt3 and closed palette tool match the window before
    // its first open.
    EXPECT_EQ(form->windowTitle(), "SELUNTA.u23 :  WALL IMAGES - SPRITES - DIGITAL SOUNDS + Palette Tool");
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(128, 0, 0));
    EXPECT_TRUE(control<QWidget>("spbt3")->isHidden());
    EXPECT_FALSE(form->paletteTool()->isVisible());
    EXPECT_FALSE(form->document().isOpen());

    // Nothing of the stopped file is remembered.
    QCloseEvent close;
    QApplication::sendEvent(form.get(), &close);
    EXPECT_EQ(SharedSettings::load(work / "wt.ini").line(1), (game.path() / "GAMEMAPS.WL6").string());
}

TEST_F(PageWindow, DetailsShowEveryLineAndTheirCaptionFollowsThePanel)
{
    // Started with a descriptions file, so the first open shows described items.
    start((work / "SELUNTA" / "wolfenstein.txt").string());
    click("opn");
    form->show();
    auto* details = control<QToolButton>("details");
    click("details");
    // The caption is red while the panel is shown.
    EXPECT_EQ(captionColour(details), QColor(Qt::red));
    auto* memo = control<QPlainTextEdit>("Memo2");
    QApplication::processEvents();
    // Six lines, one per item, fit without a scroll bar.
    EXPECT_EQ(memo->blockCount(), 6);
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);

    replaceWithPicture(1, 9);
    click("undo");
    // Replace and undo keep the panel open with its red caption.
    EXPECT_FALSE(control<QWidget>("Panel4")->isHidden());
    EXPECT_EQ(captionColour(details), QColor(Qt::red));
    click("details");
    EXPECT_TRUE(control<QWidget>("Panel4")->isHidden());
    // Hiding the panel turns the caption black again.
    EXPECT_EQ(captionColour(details), QColor(Qt::black));
}

TEST_F(PageWindow, DescriptionsAreLatin1BothWaysAndMarkersShowAfterAClick)
{
    startWithDescriptions("Gr\xE9y stone");
    const QString eAcute(QChar(0xE9));
    // The byte 0xE9 in the file shows as the same Latin-1 code point.
    EXPECT_EQ(list()->item(0)->text().trimmed(), "wall      0  Gr" + eAcute + "y stone");

    chooseMisc("Definitions");
    auto* panel = control<DescriptionsPanel>("Panel7");
    auto* description = panel->findChild<QLineEdit*>("e1");
    const QString typed = "M" + QString(QChar(0xFC)) + "ller";
    description->setText(typed);
    emit description->textEdited(typed);
    panel->findChild<QToolButton*>("use1")->click();
    EXPECT_EQ(list()->item(0)->text().trimmed(), "wall      0  " + typed);
    const auto saved = work / "mine.txt";
    dialogs.expectConfirm("Save the descriptions file?", true).expectSave(saved);
    panel->findChild<QToolButton*>("save")->click();
    // Typed characters are saved as single Latin-1 bytes.
    EXPECT_EQ(Descriptions::read(saved).lines().front(), "M\xFCller");

    // The clicked marker shows on the line it now stands on.
    panel->findChild<QListWidget*>("LBox3")->setCurrentRow(0);
    auto* objects = panel->findChild<QRadioButton*>("ra2");
    ASSERT_FALSE(objects->isHidden());
    objects->click();
    EXPECT_TRUE(objects->isChecked());
    EXPECT_FALSE(objects->isHidden());
    EXPECT_EQ(DescriptionLine::marker(form->findChild<DescriptionsPanel*>()
                                          ->findChild<QListWidget*>("LBox3")
                                          ->item(0)
                                          ->text()
                                          .toLatin1()
                                          .toStdString()),
              'O');
}

TEST_F(PageWindow, AnEmptyDescriptionsPanelNamesNoLine)
{
    startAndOpen();
    chooseMisc("Definitions");
    auto* panel = control<DescriptionsPanel>("Panel7");
    ASSERT_FALSE(panel->isHidden());
    // Without descriptions no line is named.
    EXPECT_EQ(panel->findChild<QLabel*>("Label14")->text(), "");
}

TEST_F(PageWindow, ASaveThatFailsAfterTheBackupOffersRestore)
{
    startAndOpen();
    replaceWithPicture(1, 9);
    // The game file cannot be written: where its new content would go
    // first stands a folder.
    std::filesystem::path blocked = gameFile;
    blocked += ".tmp~" + std::to_string(::getpid());
    std::filesystem::create_directory(blocked);
    // The backup is made before the write fails, and the error names the game file.
    dialogs.expectConfirm("Save VSWAP file?", true)
        .expectConfirm("No backup. Create one?", true)
        .expectErrorContaining(gameFile.filename().string());
    click("saveGame");
    EXPECT_TRUE(dialogs.done());
    ASSERT_TRUE(fileExists(game / "VSWAP.WL6bk"));
    EXPECT_TRUE(control<QToolButton>("restoreGame")->isEnabled());
    // The failed save keeps the change pending and offers restore from the new backup.
    EXPECT_EQ(form->document().changeCount(), 1);
}

TEST_F(PageWindow, ControlsKeepTheirPlacesAndTheWindowFitsALaptopScreen)
{
    std::filesystem::copy(test::sourceDataFolder() / "newwal.bmp", work / "newwal.bmp");
    startAndOpen();
    form->show();
    const auto place = [&](const char* name) {
        QApplication::processEvents();
        return control<QWidget>(name)->mapTo(form.get(), QPoint(0, 0));
    };
    // Positions of these controls are compared in window coordinates.
    const std::vector<const char*> names = {"gametype", "sb3", "use", "Image4", "saveGame", "add", "Image2"};
    const auto places = [&] {
        std::vector<QPoint> result;
        for (const char* name : names) {
            result.push_back(place(name));
        }
        return result;
    };
    // Details, the import panel and the expert panel all open give the reference places.
    click("details");
    click("sb3");
    becomeExpert();
    const std::vector<QPoint> allOpen = places();
    select(5); // a sound
    EXPECT_EQ(places(), allOpen);
    select(4); // a sprite with an import: "Tight packing?" appears
    dialogs.expectOpen(pictureFile(9), "Import picture");
    click("fromFile");
    EXPECT_FALSE(control<QWidget>("tight")->isHidden());
    EXPECT_EQ(places(), allOpen);
    click("details");
    click("sb3");
    EXPECT_EQ(places(), allOpen);

    // Everything open fits a 1366 × 768 screen with a title bar and a panel.
    EXPECT_LE(form->minimumSize().width(), 1366);
    EXPECT_LE(form->minimumSize().height(), 740);
}

TEST_F(PageWindow, DialogsRaisedInThePaletteToolBelongToIt)
{
    // The real dialogs are used so the box's parent and flags can be read.
    QtDialogs real;
    SharedSettings settings;
    settings.setLine(1, gameFile.string());
    settings.save(work / "wt.ini");
    form = std::make_unique<TForm1>(ProgramFolders{work.path(), work.path()},
                                    Services{{real, desktop, clock}, random, player});
    real.setParent(form.get());
    click("opn");
    form->show();
    select(4);
    click("spbt3");
    PaletteTool* tool = form->paletteTool();
    tool->activateWindow();
    QElapsedTimer waited;
    waited.start();
    // Waits up to five seconds for the tool to become the active window.
    while (QApplication::activeWindow() != tool && waited.elapsed() < 5000) {
        QApplication::processEvents();
    }
    ASSERT_EQ(QApplication::activeWindow(), tool);
    QWidget* owner = nullptr;
    bool onTop = false;
    // Queued to run once the message box's own event loop starts: it records the box's parent and
    // stay-on-top flag and accepts it so the click returns.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        owner = box->parentWidget();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        static_cast<QMessageBox*>(box)->accept();
    });
    // A sprite cannot take the palette wall: the tool says so in a box of its own.
    tool->findChild<QToolButton*>("spb1")->click();
    EXPECT_EQ(owner, tool);
    // The box belongs to the tool and stays on top of it.
    EXPECT_TRUE(onTop);
}

} // namespace wolf::page
