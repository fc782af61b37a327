// The main window's statistics: the summary labels of the left panel, the
// "Statistics" button, the whole-game statistics and "save statistics".
#include "mainform.h"

#include "statisticswindow.h"
#include "tileinformationpanel.h"
#include "toolplacement.h"

#include "mapeditor/stats/gamestatistics.h"
#include "mapeditor/stats/statisticsreport.h"

#include "common/ui/speedbutton.h"

#include <QAction>
#include <QFontDatabase>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace wolf::maps {

namespace {

QLabel* summaryLabel(QWidget* parent, const char* name)
{
    // Fixed pitch, so the right-aligned numbers line up.
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    label->setWordWrap(true);
    return label;
}

// A saved game counts its actors, static objects and doors as the game kept
// them; the codes of its level would miss those without a definition.
StatisticsTotals shownTotals(const StatisticsTotals& counted, const SavedGame* savedGame)
{
    StatisticsTotals totals = counted;
    if (savedGame) {
        totals.actors = savedGame->actors;
        totals.staticObjects = savedGame->statics;
        totals.doors = savedGame->doors;
    }
    return totals;
}

} // namespace

void TForm1::createStatisticsControls()
{
    spb5 = speedButton(leftPanel, "spb5", "Statistics");
    spb5->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(spb5, &QToolButton::clicked, this, &TForm1::spb5Click);
    Label14 = summaryLabel(leftPanel, "Label14");
    Label25 = summaryLabel(leftPanel, "Label25");
    Label27 = summaryLabel(leftPanel, "Label27");
    Label28 = summaryLabel(leftPanel, "Label28");
    Label29 = summaryLabel(leftPanel, "Label29");
    // Between the level list and the tile fields.
    auto* column = static_cast<QVBoxLayout*>(leftPanel->layout());
    int at = column->indexOf(tileFields);
    for (QWidget* control : std::initializer_list<QWidget*>{spb5, Label14, Label25, Label27, Label28, Label29}) {
        column->insertWidget(at++, control);
    }
}

void TForm1::refreshStatisticsControls()
{
    // A saved game opened first has a level to count, but no map file.
    const bool open = (document_->isOpen() || document_->savedGame()) && resources_ != nullptr;
    spb5->setEnabled(open);
    Statisticsforthemod1->setEnabled(open && document_->isOpen());
    savelevelstatistics1->setEnabled(open && document_->isOpen());
    for (QLabel* label : {Label14, Label25, Label27, Label28}) {
        label->setVisible(open);
    }
    Label29->setVisible(open && !Label29->text().isEmpty());
}

void TForm1::statisticsDefinitionsChanged()
{
    statistics_.reset();
    categories_.reset();
    refreshStatistics();
}

void TForm1::setStatisticsDetailed(bool detailed)
{
    statisticsDetailed_ = detailed;
    refreshStatistics();
}

bool TForm1::statisticsReady()
{
    if ((!document_->isOpen() && !document_->savedGame()) || !resources_) {
        return false;
    }
    if (!statistics_) {
        const CodeContext& codes = resources_->context();
        categories_ =
            std::make_unique<CodeCategories>(ClassTestContext(codes.definitions, codes.classes, codes.savedGame));
        statistics_ = std::make_unique<LevelStatistics>(*categories_);
    }
    return true;
}

void TForm1::countStatistics()
{
    if (!statisticsReady()) {
        return;
    }
    const LevelBuffer& level = document_->level();
    statistics_->countLevel(level, true);
    // The labels always tell the level shown, so its limits apply.
    const bool mapFile = !resources_->context().savedGame;
    const StatisticsLabels labels = statisticsLabels(
        level.width(), level.height(), shownTotals(statistics_->totals(), document_->savedGame()), false, mapFile);
    Label14->setText(QString::fromStdString(labels.size));
    Label25->setText(QString::fromStdString(labels.staticObjects));
    Label27->setText(QString::fromStdString(labels.actors));
    Label28->setText(QString::fromStdString(labels.doors));
    Label29->setText(labels.objectsInWallShown ? QString::fromStdString(labels.objectsInWall) : QString());
    refreshStatisticsControls();
}

void TForm1::writeStatisticsReport()
{
    if (!statisticsReady()) {
        return;
    }
    const LevelBuffer& level = document_->level();
    const bool savedGame = resources_->context().savedGame;
    std::optional<std::string> entry;
    if (!savedGame) {
        entry = document_->map().store().listEntry(document_->currentListPosition());
    }
    // The whole game is the map file's; one level of a saved game is the saved game's.
    const SavedGame* shownGame = allLevels_ ? nullptr : document_->savedGame();
    const std::string caption = shownGame ? shownGame->caption() : document_->caption();
    const StatisticsTotals totals = allLevels_ ? statistics_->totals() : shownTotals(statistics_->totals(), shownGame);
    const ReportRequest request{reportTitle(caption, allLevels_, entry),
                                statisticsLabels(level.width(), level.height(), totals, allLevels_, !savedGame),
                                statistics_->table(),
                                resources_->definitions(),
                                statisticsDetailed_,
                                allLevels_ ? statistics_->structuresCounted() : level.planes() == 3,
                                savedGame};
    Form4->showReport(reportLines(request));
}

void TForm1::countAllStatistics()
{
    if (!statisticsReady()) {
        return;
    }
    if (!document_->isOpen()) {
        return;
    }
    const LevelStore& store = document_->map().store();
    const int current = store.filePositionOf(document_->currentListPosition());
    // Shown a saved game, the whole game is the map file's levels as stored.
    LevelBuffer stored;
    if (document_->savedGame()) {
        (void)store.load(current, stored, LoadOptions{});
    }
    countAllLevels(*statistics_, store, current, document_->savedGame() ? stored : document_->level());
    writeStatisticsReport();
    placeBeside(Form4, this);
    Form4->show();
    // The labels go back to the level shown.
    countStatistics();
}

void TForm1::refreshStatistics()
{
    guarded([&] {
        countStatistics();
        if (!Form4->isVisible()) {
            return;
        }
        if (allLevels_) {
            countAllStatistics();
        } else {
            writeStatisticsReport();
        }
    });
}

void TForm1::spb5Click()
{
    // "Statistics"
    guarded([&] {
        placeBeside(Form4, this);
        Form4->show();
        countStatistics();
        allLevels_ = false;
        writeStatisticsReport();
    });
}

void TForm1::Statisticsforthemod1Click()
{
    // "Statistics for the whole game"
    allLevels_ = true;
    guarded([&] { countAllStatistics(); });
}

void TForm1::savelevelstatistics1Click()
{
    // "save statistics": a report not yet made is made for the whole game.
    guarded([&] {
        if (Form4->reportLines().size() < 5) {
            allLevels_ = true;
            countAllStatistics();
        }
        FileDialogOptions options = SaveDialog1;
        options.title = "Save statistics";
        const auto path = services_.dialogs.saveFile(options);
        if (path) {
            saveReport(*path, Form4->reportLines());
        }
    });
}

} // namespace wolf::maps
