/*
 * Starts the page editor with one random source seeded from the device and one sound player. Both
 * are locals of main, so they outlive the window that editorMain builds from its folders and
 * services.
 */
#include "mainform.h"

#include "common/random.h"
#include "common/ui/editorwindow.h"
#include "common/ui/pcmplayer.h"

#include <QApplication>

#include <random>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    wolf::SeededRandom random(std::random_device{}());
    const std::unique_ptr<wolf::PcmPlayer> player = wolf::makeDevicePlayer();
    return wolf::editorMain([&](const wolf::ProgramFolders& folders, const wolf::WindowServices& services) {
        return std::make_unique<wolf::page::TForm1>(folders, wolf::page::Services{services, random, *player});
    });
}
