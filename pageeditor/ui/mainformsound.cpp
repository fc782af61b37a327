// Playing the selected sound and the imported one, with the position marker
// running over the waveform.
#include "mainform.h"

#include "picturebox.h"

#include "pageeditor/media/preview.h"
#include "pageeditor/media/soundimport.h"

#include "common/clock.h"
#include "common/ui/pcmplayer.h"

#include <QTimer>
#include <QToolButton>

namespace wolf::page {

namespace {

constexpr int markerStart = 4;
constexpr int markerEnd = previewSide + 3;

} // namespace

// "Play sound"
void TForm1::Sb2Click()
{
    const ListItem* item = model_.current();
    if (!item || item->kind != ItemKind::Sound || !model_.file()) {
        return;
    }
    guarded([&] {
        const auto samples = model_.file()->soundBytes(item->number);
        model_.exchange().writeSound(samples);
        play(samples, static_cast<std::int64_t>(samples.size()));
    });
}

// "Play" beside the imported sound: "sound.wav" as converted for the game
void TForm1::playImportClick()
{
    // The imported "sound.wav", as converted for the game.
    guarded([&] {
        if (const auto samples = importedSamples(model_.importedSoundFiles())) {
            play(*samples, 0);
        }
    });
}

void TForm1::play(std::span<const std::uint8_t> samples, std::int64_t length)
{
    const auto started = services_.player.play(PcmSound::unsigned8(samples, PageFile::soundRate));
    if (started == PcmPlayer::Start::NoDevice) {
        // Said once on the buttons themselves; nothing can be played here.
        for (QToolButton* button : {Sb2, Sb4, playImport}) {
            button->setEnabled(false);
            button->setToolTip("No audio output on this machine");
        }
        Sb2->setText("No audio output");
        return;
    }
    if (started == PcmPlayer::Start::Failed) {
        services_.dialogs.error("The audio output refused to play the sound.");
        return;
    }
    if (length <= 0) {
        return;
    }
    playStart_ = services_.clock.milliseconds();
    playSpeed_ = static_cast<double>(previewSide) * PageFile::soundRate / (static_cast<double>(length) * 1000);
    Image2->setMarker(QRect(markerStart, 0, 0, previewSide - 1));
    Timer2->start();
}

void TForm1::Timer2Timer()
{
    const double elapsed = static_cast<double>(services_.clock.milliseconds() - playStart_);
    const int x = markerStart + static_cast<int>(elapsed * playSpeed_);
    if (x > markerEnd) {
        stopPlaying();
        return;
    }
    Image2->setMarker(QRect(x, 0, 0, previewSide - 1));
}

// "Mute sound"
void TForm1::Sb4Click()
{
    services_.player.stop();
    stopPlaying();
}

void TForm1::stopPlaying()
{
    Timer2->stop();
    Image2->setMarker(std::nullopt);
}

} // namespace wolf::page
