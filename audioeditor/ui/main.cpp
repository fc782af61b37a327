#include "common/ui/placeholderwindow.h"
#include "common/ui/programmain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    wolf::PlaceholderWindow window("PAVOLTI", "the audio (AUDIOT with AUDIOHED)");
    return wolf::runMainWindow(window, wolf::parseProgramOptions(QApplication::arguments()));
}
