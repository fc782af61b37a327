#pragma once

#include "audioeditor/ui/mainform.h"

#include "common/ui/fixedpitchlist.h"

#include "support/fakes.h"
#include "support/scripteddialogs.h"
#include "support/scriptedplayer.h"
#include "support/tempfolder.h"
#include "support/windowtest.h"

#include <memory>

namespace wolf::audio {

// A work folder, a game folder and the audio window on them, with its
// dialogs, desktop, clock and player scripted.
class AudioWindowTest : public test::WindowTest {
protected:
    QWidget* windowUnderTest() override { return form.get(); }

    void startWindow()
    {
        form = std::make_unique<TForm1>(ProgramFolders{work.path(), work.path()},
                                        Services{{dialogs, desktop, clock}, player});
    }

    FixedPitchList* list(const char* name) { return control<FixedPitchList>(name); }

    test::TempFolder work;
    test::TempFolder game;
    test::ScriptedDialogs dialogs;
    test::RecordingDesktop desktop;
    test::FixedClock clock;
    test::ScriptedPlayer player;
    std::filesystem::path gameAudio;
    std::unique_ptr<TForm1> form;
};

} // namespace wolf::audio
