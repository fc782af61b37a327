// Playing the selected chunk of either list in the audio editor's main window.
#include "mainform.h"

#include "common/ui/elidinglabel.h"
#include "common/ui/fixedpitchlist.h"
#include "common/ui/pcmplayer.h"

#include <QToolButton>

namespace wolf::audio {

std::optional<ChunkPlay> TForm1::selectedPlay(int list) const
{
    const int row = (list == 1 ? lb1 : lb2)->selectedRow();
    if (!document_.isOpen() || row < 0) {
        return std::nullopt;
    }
    if (list == 1) {
        return lineChunkPlay(document_.table(), row, document_.gameAudio());
    }
    if (document_.chunkFileMode()) {
        // A lone chunk has no place in a file: its header tells its kind.
        return chunkPlay(0, 0, document_.chunkFileBytes());
    }
    if (const ChunkTable* table = document_.secondTable()) {
        return lineChunkPlay(*table, row, document_.secondFile());
    }
    return std::nullopt;
}

void TForm1::refreshPlayControls()
{
    for (const int list : {1, 2}) {
        const std::optional<ChunkPlay> play = selectedPlay(list);
        const int row = (list == 1 ? lb1 : lb2)->selectedRow();
        if (playingList_ == list && (!play || row != playingRow_ || play->bytes != playing_.bytes)) {
            stopPlaying();
        }
        QToolButton* button = list == 1 ? playButton1 : playButton2;
        (list == 1 ? playLabel1 : playLabel2)->setFullText(play ? QString::fromStdString(play->note()) : QString());
        button->setEnabled(play && play->playable());
        button->setText(playingList_ == list ? "Stop" : "Play");
    }
}

void TForm1::showPlayedPosition()
{
    if (playingList_ == 0) {
        return;
    }
    const double seconds =
        static_cast<double>(services_.player.playedSamples()) / static_cast<double>(ChunkSound::sampleRate);
    (playingList_ == 1 ? playLabel1 : playLabel2)->setFullText(QString::fromStdString(playing_.progressNote(seconds)));
}

// "Play" under either list
void TForm1::playClick(int list)
{
    const bool wasPlaying = playingList_ == list;
    stopPlaying();
    const std::optional<ChunkPlay> play = selectedPlay(list);
    if (!wasPlaying && play && play->playable()) {
        guarded([&] {
            // The player checks for an output before anything is rendered,
            // then renders on its own thread while the window works on.
            switch (services_.player.play(play->stream())) {
            case PcmPlayer::Start::Playing:
                playingList_ = list;
                playingRow_ = (list == 1 ? lb1 : lb2)->selectedRow();
                playing_ = *play;
                break;
            case PcmPlayer::Start::NoDevice:
                // Said once: the window works on without sound.
                if (!noDeviceTold_) {
                    noDeviceTold_ = true;
                    services_.dialogs.warn("This computer has no audio device, so the chunks cannot be played. "
                                           "Everything else works as before.");
                }
                break;
            case PcmPlayer::Start::Failed:
                services_.dialogs.error("The audio device could not play the chunk.");
                break;
            }
        });
    }
    refreshControls();
}

void TForm1::stopPlaying()
{
    if (playingList_ != 0) {
        services_.player.stop();
        playingList_ = 0;
    }
}

} // namespace wolf::audio
