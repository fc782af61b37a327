/*
 * Builds the fixture for tests that drive the map editor's main window. SetUp fills a temporary
 * work folder and a game folder, then constructs the form on fake dialogs, a fake desktop, a fake
 * clock and a seeded random source. The helpers open the map through the window, fire the timer,
 * choose a level row and send a close event, and all of them act on that one form. whenShown
 * answers a modal window from a polling timer, so it has to be armed before the call that enters
 * that window's exec.
 */
#pragma once

#include "mapfixture.h"

#include "mapeditor/ui/mainform.h"

#include "common/ui/fixedpitchlist.h"

#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/scripteddialogs.h"
#include "support/tempfolder.h"
#include "support/windowtest.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace wolf::maps::test {

using namespace wolf::test;

// Text of the info message that opening the test map is scripted to show.
inline const std::string floorsMessage = "There are floors and ceilings";
inline const std::string saveNow = "When gamemaps are saved, it will be with no compression and !ID! tags. Save now?";

// A work folder with the supplied data, a game folder with a three-level
// GAMEMAPS and its MAPHEAD, and the window on them.
class MapWindow : public WindowTest {
protected:
    QWidget* windowUnderTest() override { return form.get(); }

    void SetUp() override
    {
        const auto data = sourceDataFolder();
        const auto copy = std::filesystem::copy_options::recursive;
        std::filesystem::copy(data / "BRAKMIR", work / "BRAKMIR", copy);
        std::filesystem::copy(data / "palettes", work / "palettes", copy);
        std::filesystem::copy_file(data / "fig.bmp", work / "fig.bmp");
        work.writeText("hexe.txt", "xdg-open\r\n");
        const auto fixture =
            uncompressedMap(Layout::Gamemaps, {roomsLevel("Wolf1 Map1", 1), roomsLevel("Second", 2, 48, 40),
                                               roomsLevel("Third", 3, 100, 70)});
        mapPath = game.write("GAMEMAPS.WL6", fixture.map);
        game.write("MAPHEAD.WL6", fixture.maphead());
        // Both program folders point at the work folder, so the form resolves both of them to the
        // temporary copy.
        form = std::make_unique<TForm1>(ProgramFolders{work.path(), work.path()},
                                        Services{{dialogs, desktop, clock}, random});
    }

    void open()
    {
        form->setRememberedFile(mapPath);
        // The expected message is queued before the click because the dialog appears while the
        // click is being handled.
        dialogs.expectInfo(floorsMessage);
        click("gm");
        ASSERT_TRUE(form->document().isOpen());
    }

    // One timer tick: the clock moves on by the timer's interval.
    void tick()
    {
        // The clock moves before the handler runs, so the handler reads the later time.
        clock.advance(std::chrono::milliseconds(120));
        form->Timer1Timer();
    }
    void chooseLevel(int row) { control<FixedPitchList>("lbx1")->setCurrentRow(row); }
    bool close()
    {
        // A QCloseEvent starts out accepted, so close() returns false only when the form's close
        // handling ignores it. sendEvent delivers the event synchronously.
        QCloseEvent event;
        QApplication::sendEvent(form.get(), &event);
        return event.isAccepted();
    }

    TempFolder work;
    TempFolder game;
    std::filesystem::path mapPath;
    ScriptedDialogs dialogs;
    RecordingDesktop desktop;
    FixedClock clock;
    SeededRandom random{7};
    // Declared last, so it is destroyed before the fakes and folders it was built with.
    std::unique_ptr<TForm1> form;
};

// Answers a window shown modally (inside its exec): `answer` runs on the
// window named `name` as soon as it is the active modal window.
template <typename Window> void whenShown(const char* name, std::function<void(Window*)> answer)
{
    // The timer keeps firing inside the modal window's own event loop, which lets the answer run
    // while exec blocks the caller.
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    // The count lives on the heap because the lambda is not mutable and is copied into the
    // connection. At 2000 tries of at least 5 ms each, the wait lasts at least ten seconds.
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, name, answer, tries] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (window && window->objectName() == name) {
            // Stopping the timer and scheduling its deletion before answer runs keeps a later tick
            // from answering the same window again.
            poll->stop();
            poll->deleteLater();
            answer(window);
        } else if (++*tries > 2000) {
            poll->stop();
            poll->deleteLater();
            // Records a failure without aborting, since this runs from a timer callback rather
            // than the test body.
            ADD_FAILURE() << name << " was not shown";
        }
    });
    poll->start();
}

} // namespace wolf::maps::test
