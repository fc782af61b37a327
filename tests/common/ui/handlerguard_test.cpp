/*
 * Tests runHandler, which runs a UI handler and turns what it throws into a message. A FileError
 * shows its path and text and is not logged. Any other exception is shown and logged as an
 * internal error. A handler that throws nothing shows nothing.
 */
#include "common/error.h"
#include "common/files.h"
#include "common/toollog.h"
#include "common/ui/handlerguard.h"

#include "support/fakes.h"
#include "support/scripteddialogs.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace wolf {

TEST(HandlerGuard, FileProblemsAreShownAndAnythingElseIsAnInternalError)
{
    test::TempFolder work;
    test::FixedClock clock;
    ToolLog log(work / "audilog.txt", clock);
    test::ScriptedDialogs dialogs;

    dialogs.expectError((work / "x").string() + ": gone");
    runHandler(dialogs, log, [&] { throw FileError(work / "x", "gone"); });
    EXPECT_FALSE(fileExists(log.path()));

    dialogs.expectError("Internal error: list line 9 of 3");
    runHandler(dialogs, log, [] { throw std::out_of_range("list line 9 of 3"); });
    // The internal error is added to the log as an indented last line.
    EXPECT_EQ(readLines(log.path()).back(), "   Internal error: list line 9 of 3");

    runHandler(dialogs, log, [] {});
}

} // namespace wolf
