#pragma once

#include "common/palette.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

class QLabel;
class QToolButton;

namespace wolf {
class Dialogs;
class PaletteSwatch;
class ToolLog;
struct FileDialogOptions;
} // namespace wolf

namespace wolf::graph {

// The palette in use: the swatch `img2` with its name `Label9`, "Open
// Palette" `palet` and "SP" `SpeedButton1`. The file it was chosen from is
// remembered (wt.ini line 4). After its buttons it reports `changed`, so the
// window draws its pictures again.
class PalettePanel : public QWidget {
    Q_OBJECT
public:
    // `spear` tells whether the opened file is Spear of Destiny's; `od2` is
    // the window's "Load palette" dialog.
    PalettePanel(std::filesystem::path dataFolder, Dialogs& dialogs, ToolLog& log, FileDialogOptions& od2,
                 std::function<bool()> spear, QWidget* parent = nullptr);

    const Palette& palette() const { return palette_; }
    const std::filesystem::path& remembered() const { return remembered_; }
    void setRemembered(const std::filesystem::path& file) { remembered_ = file; }

    // Reads a palette file and shows it; a file that cannot be read throws
    // FileError and the palette in use stays.
    void load(const std::filesystem::path& file);
    void show(const Palette& palette, const std::string& name);
    // The supplied palette file of Spear of Destiny or of Wolfenstein.
    std::filesystem::path standardFile(bool spear) const;
    // After opening a file: the palette remembered at start for the first
    // file, else the one the user chooses (the standard one proposed).
    void chooseAfterOpen(const std::filesystem::path& atStart, bool firstOpen, bool spearBefore);

signals:
    void changed();

public slots:
    void paletClick();
    void SpeedButton1Click();

private:
    std::filesystem::path dataFolder_;
    Dialogs& dialogs_;
    ToolLog& log_;
    FileDialogOptions& od2_;
    std::function<bool()> spear_;
    PaletteSwatch* img2 = nullptr;
    QLabel* Label9 = nullptr;
    QToolButton* palet = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    Palette palette_;
    std::filesystem::path remembered_;
};

} // namespace wolf::graph
