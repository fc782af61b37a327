/*
 * Tests the Qt dialog layer. toQtFilter turns "label|pattern" filter text into Qt name filters.
 * configureFileDialog sets the title, filter and folder, and names match in any letter case.
 * QtDialogs gives each dialog the active window as parent and keeps it on top. The last test
 * closes each dialog from a zero-delay timer, which runs once the dialog's own event loop has
 * started.
 */
#include "common/ui/qtdialogs.h"

#include "support/tempfolder.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QListView>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace wolf {

TEST(QtDialogs, FiltersReadAsWrittenAndListTheirPatterns)
{
    // Filters come as label and pattern pairs. A label that ends with its patterns in brackets
    // keeps them, with ";" turned into spaces, and any other label gets its patterns added in
    // brackets. Only the labels remain, joined by ";;", and an empty filter stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"Music file (audiot.*)|audiot.*", "Music file (audiot.*)"},
        {"IMF music (*.imf)|*.imf|All files (*.*)|*.*", "IMF music (*.imf);;All files (*.*)"},
        {"Infofile(*.inf)|*.inf", "Infofile(*.inf)"},
        {"Palette file (*.pal;*.act)|*.pal;*.act", "Palette file (*.pal *.act)"},
        {"Chunk files|*.imf;*.wav", "Chunk files (*.imf *.wav)"},
        {"Music (old)|audiot.*", "Music (old) (audiot.*)"},
        {"", ""},
    };
    for (const auto& [filter, expected] : cases) {
        EXPECT_EQ(toQtFilter(filter).toStdString(), expected) << filter;
    }
}

TEST(QtDialogs, TheFileDialogMatchesNamesInAnyLetterCase)
{
    test::TempFolder folder;
    // AUDIOT.WL1 and audiot.wl6 both match the lower-case pattern, while AUDIOHED does not.
    folder.write("AUDIOT.WL1", {});
    folder.write("audiot.wl6", {});
    folder.write("AUDIOHED.WL1", {});
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    FileDialogOptions options;
    options.title = "Open audio";
    options.filter = "Music file (audiot.*)|audiot.*";
    options.initialFolder = folder.path();
    configureFileDialog(dialog, options);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Open audio");
    EXPECT_EQ(dialog.nameFilters(), QStringList{"Music file (audiot.*)"});

    // The non-native dialog's list fills in from a folder scan that runs in the background, so the
    // loop runs events until both names show or five seconds pass.
    const auto* view = dialog.findChild<QListView*>("listView");
    ASSERT_NE(view, nullptr);
    QSet<QString> shown;
    QElapsedTimer timer;
    timer.start();
    while (shown.size() < 2 && timer.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        shown.clear();
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
        }
    }
    EXPECT_EQ(shown, (QSet<QString>{"AUDIOT.WL1", "audiot.wl6"}));
}

TEST(QtDialogs, AnUntitledDialogKeepsItsUsualTitle)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    configureFileDialog(dialog, FileDialogOptions{});
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // With no title given, Qt's usual "Save As" title stays.
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Save As");
}

namespace {

// What a dialog was when it showed: its parent and whether it stays on top.
struct Shown {
    QWidget* parent = nullptr;
    bool onTop = false;
};

// Closes the dialog that shows next and records it.
void closeWhenShown(Shown& shown)
{
    // A zero delay fires inside the modal dialog's event loop, so activeModalWidget finds the
    // dialog that is showing.
    QTimer::singleShot(0, [&shown] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        shown = {dialog->parentWidget(), dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
        dialog->close();
    });
}

} // namespace

TEST(QtDialogs, DialogsBelongToTheWindowTheUserWorksInAndStayAboveToolWindows)
{
    QWidget main;
    // The tool window stays on top, so a dialog that did not stay on top could open behind it.
    QWidget tool(&main, Qt::Tool | Qt::WindowStaysOnTopHint);
    main.show();
    tool.show();
    QtDialogs dialogs(&main);
    const auto activate = [](QWidget& window) {
        window.activateWindow();
        QElapsedTimer timer;
        timer.start();
        while (QApplication::activeWindow() != &window && timer.elapsed() < 5000) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        ASSERT_EQ(QApplication::activeWindow(), &window);
    };
    FileDialogOptions options;
    options.filter = "All files (*.*)|*.*";
    const std::function<void()> raise[] = {
        [&dialogs] { dialogs.message(MessageKind::Error, "Broken", Buttons::Ok); },
        [&dialogs, &options] { EXPECT_EQ(dialogs.openFile(options), std::nullopt); },
        [&dialogs, &options] { EXPECT_EQ(dialogs.saveFile(options), std::nullopt); },
    };
    // Each kind of dialog is raised once with the tool window active and once with the main window
    // active, and each time it must take the active window as its parent.
    for (QWidget* active : {&tool, &main}) {
        for (std::size_t n = 0; n < std::size(raise); ++n) {
            activate(*active);
            Shown shown;
            closeWhenShown(shown);
            raise[n]();
            EXPECT_EQ(shown.parent, active) << "dialog " << n;
            EXPECT_TRUE(shown.onTop) << "dialog " << n;
        }
    }
}

} // namespace wolf
