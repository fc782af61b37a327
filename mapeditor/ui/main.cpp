/*
 * Starts the map editor: it makes the Qt application, seeds one random generator from the system's
 * random device, and has `editorMain` build the main window with it.
 */
#include "mainform.h"

#include "common/random.h"
#include "common/ui/editorwindow.h"

#include <QApplication>

#include <random>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    wolf::SeededRandom random(std::random_device{}());
    return wolf::editorMain([&](const wolf::ProgramFolders& folders, const wolf::WindowServices& services) {
        return std::make_unique<wolf::maps::TForm1>(folders, wolf::maps::Services{services, random});
    });
}
