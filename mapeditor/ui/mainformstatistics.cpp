// The main window's side of the statistics: the panel's place in the left
// panel, the whole-game statistics of "MISC.." and "save statistics".
#include "mainform.h"

#include "statisticspanel.h"
#include "tileinformationpanel.h"

#include "mapeditor/stats/statisticsreport.h"

#include <QAction>
#include <QVBoxLayout>

namespace wolf::maps {

void TForm1::createStatisticsControls()
{
    statisticsPanel = new StatisticsPanel(partContext(), leftPanel);
    // Between the level list and the tile fields.
    auto* column = static_cast<QVBoxLayout*>(leftPanel->layout());
    column->insertWidget(column->indexOf(tileFields), statisticsPanel);
}

void TForm1::refreshStatisticsControls()
{
    statisticsPanel->refreshControls();
    const bool wholeGame = statisticsPanel->available() && document_->isOpen();
    Statisticsforthemod1->setEnabled(wholeGame);
    savelevelstatistics1->setEnabled(wholeGame);
}

void TForm1::refreshStatistics()
{
    statisticsPanel->refresh();
}

void TForm1::setStatisticsDetailed(bool detailed)
{
    statisticsPanel->setDetailed(detailed);
}

// "Statistics for the whole game"
void TForm1::Statisticsforthemod1Click()
{
    statisticsPanel->Statisticsforthemod1Click();
}

// "save statistics": a report not yet made is made for the whole game.
void TForm1::savelevelstatistics1Click()
{
    guarded([&] {
        const std::vector<std::string> report = statisticsPanel->reportToSave();
        FileDialogOptions options = SaveDialog1;
        options.title = "Save statistics";
        const auto path = services_.dialogs.saveFile(options);
        if (path) {
            saveReport(*path, report);
        }
    });
}

} // namespace wolf::maps
