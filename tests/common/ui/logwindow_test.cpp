/*
 * Tests LogWindow, which shows a log file in an editable memo and writes the memo back to the file
 * on close. When the file is missing, it shows an error box instead.
 */
#include "common/files.h"
#include "common/ui/logwindow.h"

#include "support/scripteddialogs.h"
#include "support/tempfolder.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace wolf {

TEST(LogWindow, ShowsTheLogAndWritesTheMemoBackOnClose)
{
    test::TempFolder folder;
    const auto log = folder.writeText("audilog.txt", "2026-01-01 10:00:00: x\r\n   one\r\n");
    test::ScriptedDialogs dialogs;
    LogWindow window(dialogs);
    window.showLog(log);
    // Showing the same log twice leaves its text in the memo once.
    window.showLog(log);
    EXPECT_EQ(window.windowTitle(), "Log");
    // CRLF line ends show as plain newlines and are written back as CRLF, including after the last
    // line.
    EXPECT_EQ(window.memo()->toPlainText(), "2026-01-01 10:00:00: x\n   one");
    window.close();
    EXPECT_EQ(test::readText(log), "2026-01-01 10:00:00: x\r\n   one\r\n");

    window.showLog(log);
    window.memo()->setPlainText("kept");
    window.close();
    EXPECT_EQ(test::readText(log), "kept\r\n");
}

TEST(LogWindow, MissingLogIsAnErrorBox)
{
    test::TempFolder folder;
    test::ScriptedDialogs dialogs;
    dialogs.expectErrorContaining("nolog.txt");
    LogWindow window(dialogs);
    window.showLog(folder / "nolog.txt");
    // Only the error box shows; the window stays hidden.
    EXPECT_FALSE(window.isVisible());
}

} // namespace wolf
