#include "mainform.h"

#include "common/clock.h"
#include "common/ui/desktop.h"
#include "common/ui/pcmplayer.h"
#include "common/ui/programmain.h"
#include "common/ui/qtdialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const wolf::ProgramOptions options = wolf::parseProgramOptions(QApplication::arguments());
    const std::optional<wolf::ProgramFolders> folders = wolf::editorFolders(options);
    if (!folders) {
        return 1;
    }
    wolf::QtDialogs dialogs;
    wolf::QtDesktop desktop;
    const wolf::SystemClock clock;
    const std::unique_ptr<wolf::PcmPlayer> player = wolf::makeDevicePlayer();
    wolf::audio::TForm1 form(*folders, {dialogs, desktop, clock, *player});
    dialogs.setParent(&form);
    if (options.openFile) {
        form.setRememberedFile(*options.openFile);
        form.sb1Click();
    }
    return wolf::runMainWindow(form, options);
}
