#include "common/ui/placeholderwindow.h"
#include "common/ui/programmain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    wolf::PlaceholderWindow window("BRAKMIR", "the map levels (GAMEMAPS/MAPTEMP with MAPHEAD)");
    return wolf::runMainWindow(window, wolf::parseProgramOptions(QApplication::arguments()));
}
