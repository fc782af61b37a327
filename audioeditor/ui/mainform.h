#pragma once

#include "audioeditor/chunktable.h"
#include "audioeditor/workfiles.h"

#include "common/settings.h"
#include "common/toollog.h"
#include "common/ui/dialogs.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>

class QLabel;
class QTimer;
class QToolButton;

namespace wolf {
class Clock;
class Desktop;
class FixedPitchList;
class LogWindow;
} // namespace wolf

namespace wolf::audio {

class SplitterBar;

// The outside world of the window: dialogs, the desktop's programs and the clock.
struct Services {
    Dialogs& dialogs;
    Desktop& desktop;
    const Clock& clock;
};

// PAVOLTI's main window: the opened game audio file in the upper list, a
// second source (another audio file or one chunk file) in the lower list, and
// the splitter bar between them with the replace and undo commands.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(std::filesystem::path workFolder, Services services, QWidget* parent = nullptr);
    ~TForm1() override;

    // Proposes `file` for the first "Open file", as the remembered last file is.
    void setRememberedFile(const std::filesystem::path& file);

    int changeCount() const { return changeCount_; }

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

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void FormCreate();
    void FormResize();
    bool FormCloseQuery();
    void FormClose();

    // Runs a handler's body; a file error ends the command with an error box.
    void guarded(const std::function<void()>& body);
    void rebuildUpperList();
    void showSecondTable(const ChunkTable& table, const std::filesystem::path& file);
    ChunkTable readValidatedPair(const std::filesystem::path& audioFile, std::filesystem::path& headerFile) const;
    std::filesystem::path headerFor(const std::filesystem::path& audioFile) const;
    void applyEdit(const ChunkEdit& edit, const std::string& logEntry);
    void setOpenedLook(bool opened);
    void log(const std::string& entry);

    std::filesystem::path workFolder_;
    Services services_;
    WorkFiles workFiles_;
    ToolLog log_;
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
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    FixedPitchList* lb1 = nullptr;
    FixedPitchList* lb2 = nullptr;
    SplitterBar* Panel5 = nullptr;
    QToolButton* sb5 = nullptr;
    QToolButton* sb6 = nullptr;
    QToolButton* sb7 = nullptr;
    QToolButton* sb8 = nullptr;
    QLabel* Label3 = nullptr;
    QTimer* Timer1 = nullptr;
    LogWindow* Form2 = nullptr;

    // The file dialogs' settings; od1's file name is the last audio file chosen.
    FileDialogSpec od1;
    FileDialogSpec od2;
    FileDialogSpec sd1;
    FileDialogSpec sd2;

    std::optional<ChunkTable> upper_;
    std::optional<ChunkTable> lower_;
    std::filesystem::path gameAudio_;
    std::filesystem::path gameHeader_;
    std::filesystem::path gameFolder_;
    std::filesystem::path rememberedFile_;
    std::filesystem::path secondFile_;
    int changeCount_ = 0;
    int splitterTop_ = 230;
    bool openedBefore_ = false;
    bool experts_ = false;
    bool chunkFileMode_ = false;
};

} // namespace wolf::audio
