/*
 * Creates the Qt application and the sound output, then hands the shared editor start-up a factory
 * for the audio editor's window.
 */
#include "mainform.h"

#include "common/ui/editorwindow.h"
#include "common/ui/pcmplayer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::unique_ptr<wolf::PcmPlayer> player = wolf::makeDevicePlayer();
    return wolf::editorMain([&](const wolf::ProgramFolders& folders, const wolf::WindowServices& services) {
        return std::make_unique<wolf::audio::TForm1>(folders, wolf::audio::Services{services, *player});
    });
}
