#include "mainform.h"

#include "common/clock.h"
#include "common/ui/desktop.h"
#include "common/ui/programmain.h"
#include "common/ui/qtdialogs.h"

#include <QApplication>

#include <random>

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
    wolf::SeededRandom random(std::random_device{}());
    wolf::maps::TForm1 form(*folders, {dialogs, desktop, clock, random});
    dialogs.setParent(&form);
    if (options.openFile) {
        form.setRememberedFile(*options.openFile);
        form.gmClick();
    }
    return wolf::runMainWindow(form, options);
}
