#pragma once

#include "audioeditor/audiodocument.h"
#include "audioeditor/render/chunkplay.h"

#include "common/programfolders.h"
#include "common/settings.h"
#include "common/ui/dialogs.h"
#include "common/ui/editorwindow.h"

#include <filesystem>
#include <optional>

class QLabel;
class QTimer;
class QToolButton;

namespace wolf {
class ElidingLabel;
class FixedPitchList;
class GameTestButton;
class LogWindow;
class PcmPlayer;
} // namespace wolf

namespace wolf::audio {

class SplitterBar;

// The outside world of the window: that of every editor, and the sound output.
struct Services : WindowServices {
    PcmPlayer& player;
};

// PAVOLTI's main window: the opened game audio file in the upper list, a
// second source (another audio file or one chunk file) in the lower list, and
// the splitter bar between them with the replace and undo commands.
class TForm1 : public EditorWindow {
    Q_OBJECT
public:
    TForm1(ProgramFolders folders, Services services, QWidget* parent = nullptr);
    ~TForm1() override;

    // Proposes `file` for the first "Open file", as the remembered last file is.
    void setRememberedFile(const std::filesystem::path& file);
    void openAtStart(const std::filesystem::path& file) override;

    int changeCount() const { return document_.changeCount(); }
    const AudioDocument& document() const { return document_; }

public slots:
    void Timer1Timer();
    void sb1Click();
    void lb1Click();
    void lb2Click();
    void sb5Click();
    void sb6Click();
    void sb7Click();
    void sb8Click();
    void sb2Click();
    void sb9Click();
    void sb3Click();
    void sb4Click();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void helpClick();
    void logClick();
    void SpeedButton4Click();
    void Panel5Drag(int dy);
    // Plays or stops the selected chunk of the upper (1) or lower (2) list.
    void playClick(int list);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool hasUnsavedWork() const override { return document_.changeCount() > 0; }
    void FormClose() override;
    ToolLog& handlerLog() override { return document_.log(); }

private:
    void createControls();
    void FormCreate();
    void FormResize();
    // Sets every list, caption, enabled and visible state from the document.
    void refreshControls();
    void setOpenedLook(bool opened);

    // The selected chunk of list 1 or 2 for the player; nothing when none is
    // selected.
    std::optional<ChunkPlay> selectedPlay(int list) const;
    void refreshPlayControls();
    void showPlayedPosition();
    void stopPlaying();

    std::filesystem::path workFolder_;
    std::filesystem::path dataFolder_;
    Services services_;
    AudioDocument document_;
    SharedSettings settingsAtStart_;

    // Controls, named as the window's parts are.
    QToolButton* sb1 = nullptr;
    QToolButton* logButton = nullptr;
    QToolButton* help = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QWidget* Panel4 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QWidget* commandPanel = nullptr;
    QToolButton* sb9 = nullptr;
    QToolButton* sb3 = nullptr;
    QToolButton* sb2 = nullptr;
    QToolButton* sb4 = nullptr;
    GameTestButton* testInGame = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    FixedPitchList* lb1 = nullptr;
    FixedPitchList* lb2 = nullptr;
    SplitterBar* Panel5 = nullptr;
    QToolButton* sb5 = nullptr;
    QToolButton* sb6 = nullptr;
    QToolButton* sb7 = nullptr;
    QToolButton* sb8 = nullptr;
    ElidingLabel* Label3 = nullptr;
    QToolButton* playButton1 = nullptr;
    ElidingLabel* playLabel1 = nullptr;
    QToolButton* playButton2 = nullptr;
    ElidingLabel* playLabel2 = nullptr;
    QTimer* Timer1 = nullptr;
    LogWindow* Form2 = nullptr;

    // The file dialogs' options; od1's file name is the last audio file chosen.
    FileDialogOptions od1;
    FileDialogOptions od2;
    FileDialogOptions sd1;
    FileDialogOptions sd2;

    std::filesystem::path rememberedFile_;
    int splitterTop_ = 230;
    bool openedBefore_ = false;
    bool experts_ = false;

    // The list whose chunk plays (0: none) and that chunk, so the sound
    // stops once another chunk is selected or the chunk changes.
    int playingList_ = 0;
    int playingRow_ = -1;
    ChunkPlay playing_;
    bool noDeviceTold_ = false;
};

} // namespace wolf::audio
