/*
 * A panel that shows the palette in use and lets the user swap it. `load` reads a file and hands
 * it to `show`, which keeps a copy in `palette_` and updates the swatch and the name label.
 * `remembered_` holds the file last chosen and seeds the folder and name of the shared `od2_`
 * dialog. Both buttons emit `changed` after their handler, so the window redraws.
 */
#include "palettepanel.h"

#include "common/files.h"
#include "common/palettefile.h"
#include "common/ui/controlrows.h"
#include "common/ui/dialogs.h"
#include "common/ui/handlerguard.h"
#include "common/ui/paletteswatch.h"
#include "common/ui/speedbutton.h"
#include "common/ui/windowparts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace wolf::graph {

PalettePanel::PalettePanel(std::filesystem::path dataFolder, Dialogs& dialogs, ToolLog& log, FileDialogOptions& od2,
                           std::function<bool()> spear, QWidget* parent)
    : QWidget(parent)
    , dataFolder_(std::move(dataFolder))
    , dialogs_(dialogs)
    , log_(log)
    , od2_(od2)
    , spear_(std::move(spear))
{
    img2 = new PaletteSwatch(this, 4);
    img2->setObjectName("img2");
    img2->setToolTip("Palette in use");
    Label9 = namedLabel(this, "Label9");
    palet = speedButton(this, "palet", "Open Palette");
    SpeedButton1 = speedButton(this, "SpeedButton1", "SP", "Return to standard palette");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(img2);
    layout->addWidget(Label9);
    layout->addLayout(controlRow({palet, SpeedButton1}, 4));
    connect(palet, &QToolButton::clicked, this, &PalettePanel::paletClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &PalettePanel::SpeedButton1Click);
}

void PalettePanel::load(const std::filesystem::path& file)
{
    show(readPaletteFile(file), file.filename().string());
}

void PalettePanel::show(const Palette& palette, const std::string& name)
{
    palette_ = palette;
    img2->setPalette(palette_);
    Label9->setText(QString::fromStdString(name));
}

std::filesystem::path PalettePanel::standardFile(bool spear) const
{
    return dataFolder_ / "palettes" / (spear ? "spear.pal" : "wolfenstein.pal");
}

void PalettePanel::chooseAfterOpen(const std::filesystem::path& atStart, bool firstOpen, bool spearBefore)
{
    std::filesystem::path chosen = atStart;
    // The path remembered at start is kept only for the first open, and only when it names an
    // existing file. Otherwise the game's standard file is proposed, and cancelling the dialog
    // keeps that standard file. Nothing is loaded here; only the path is recorded.
    if (chosen.empty() || !fileExists(chosen) || !firstOpen) {
        chosen = standardFile(spearBefore);
        od2_.propose(chosen);
        if (const auto answer = dialogs_.openFile(od2_)) {
            chosen = *answer;
        }
    }
    remembered_ = chosen;
}

// "Open Palette"
void PalettePanel::paletClick()
{
    // The dialog opens where the remembered file lies, or in the data folder's palettes when none
    // is remembered. For example, remembered ".../palettes/spear.pal" gives folder ".../palettes"
    // and name "spear.pal".
    od2_.initialFolder = remembered_.empty() ? dataFolder_ / "palettes" : remembered_.parent_path();
    od2_.fileName = remembered_.filename();
    if (const auto chosen = dialogs_.openFile(od2_)) {
        runHandler(dialogs_, log_, [&] {
            load(*chosen);
            // Set only after `load` returns, so a file that fails to load leaves the previous path
            // remembered.
            remembered_ = *chosen;
        });
    }
    // Emitted even when the dialog was cancelled or loading failed.
    emit changed();
}

// "SP"
void PalettePanel::SpeedButton1Click()
{
    // `spear_` is asked at click time, so the standard palette follows the file currently open.
    runHandler(dialogs_, log_, [&] { load(standardFile(spear_())); });
    emit changed();
}

} // namespace wolf::graph
