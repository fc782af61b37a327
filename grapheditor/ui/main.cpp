/*
 * Starts the graphics editor: creates the Qt application and gives `editorMain` a factory that
 * builds the TForm1 main window.
 */
#include "mainform.h"

#include "common/ui/editorwindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return wolf::editorMain([](const wolf::ProgramFolders& folders, const wolf::WindowServices& services) {
        return std::make_unique<wolf::graph::TForm1>(folders, services);
    });
}
