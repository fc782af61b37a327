#pragma once

#include "pageeditor/pagefile/pagefile.h"

#include "common/palette.h"
#include "common/programfolders.h"
#include "common/ui/dialogs.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>

class QLabel;
class QTimer;
class QToolButton;

namespace wolf {
class Desktop;
class ToolLog;
} // namespace wolf

namespace wolf::page {

class PictureBox;

// The item the main window has selected, as the palette tool needs it.
struct SelectedItem {
    ItemKind kind = ItemKind::Wall;
    int pointer = 0;
    std::int64_t offset = 0;
};

// The palette tool: turns a wall of the game file into a palette wall, and
// builds a palette from the screen colours picked with Space.
class PaletteTool : public QDialog {
    Q_OBJECT
public:
    // The colour under the screen cursor; tests give a fixed one.
    using ScreenColour = std::function<Rgb()>;

    PaletteTool(const ProgramFolders& folders, Dialogs& dialogs, Desktop& desktop, ToolLog& log,
                QWidget* parent = nullptr);

    void setScreenColour(ScreenColour screenColour) { screenColour_ = std::move(screenColour); }
    // The game file the main window opened (empty when none), its picture side.
    void setGameFile(const std::filesystem::path& gameFile, int side);
    void setSelectedItem(std::optional<SelectedItem> item) { selected_ = item; }
    // The work copy's chunks lie where the game file's do only without
    // unsaved changes.
    void setUnsavedChanges(bool unsaved) { unsaved_ = unsaved; }

    const Palette& builtPalette() const { return palette_; }
    int currentEntry() const { return entry_; }
    void showTool();

public slots:
    void Image3Click(QPoint at);
    void Image3MouseMove(QPoint at);
    void capture();
    void pickTimer();
    void spb1Click();
    void sb2Click();
    void SpeedButton7Click();
    void SpeedButton5Click();
    void sb4Click();
    void spb3Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void redraw();
    // Tool windows open beside the main window, never over its controls.
    void placeBesideMainWindow();
    void guarded(const std::function<void()>& body);

    std::filesystem::path workFolder_;
    std::filesystem::path dataFolder_;
    Dialogs& dialogs_;
    Desktop& desktop_;
    ToolLog& log_;
    ScreenColour screenColour_;
    Palette palette_;
    int entry_ = 0;
    Rgb swatch_;
    std::filesystem::path gameFile_;
    int side_ = 64;
    std::optional<SelectedItem> selected_;
    bool unsaved_ = false;
    FileDialogOptions openDialog;
    FileDialogOptions saveDialog;

    PictureBox* Image3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Shape1 = nullptr;
    QLabel* Label6 = nullptr;
    QToolButton* spb1 = nullptr;
    QToolButton* sb2 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* sb4 = nullptr;
    QToolButton* spb3 = nullptr;
    QTimer* pickTimer_ = nullptr;
};

} // namespace wolf::page
