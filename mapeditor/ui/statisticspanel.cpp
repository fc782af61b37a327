#include "statisticspanel.h"

#include "statisticswindow.h"
#include "toolplacement.h"

#include "mapeditor/document/mapdocument.h"
#include "mapeditor/stats/gamestatistics.h"
#include "mapeditor/stats/statisticsreport.h"
#include "mapeditor/view/mapresources.h"

#include "common/ui/speedbutton.h"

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

StatisticsPanel::StatisticsPanel(MapPartContext part, QWidget* parent)
    : QWidget(parent)
    , part_(std::move(part))
    , document_(part_.document)
{
    setObjectName("StatisticsPanel");
    spb5 = speedButton(this, "spb5", "Statistics");
    spb5->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(spb5, &QToolButton::clicked, this, &StatisticsPanel::spb5Click);
    Label14 = summaryLabel(this, "Label14");
    Label25 = summaryLabel(this, "Label25");
    Label27 = summaryLabel(this, "Label27");
    Label28 = summaryLabel(this, "Label28");
    Label29 = summaryLabel(this, "Label29");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (QWidget* control : std::initializer_list<QWidget*>{spb5, Label14, Label25, Label27, Label28, Label29}) {
        column->addWidget(control);
    }
    // The statistics window belongs to the main window, as the other tool windows do.
    Form4 = new StatisticsWindow(part_.owner);
    // Closing the statistics window ends the whole-game mode.
    connect(Form4, &StatisticsWindow::closed, this, [this] { allLevels_ = false; });
}

StatisticsPanel::~StatisticsPanel() = default;

bool StatisticsPanel::available() const
{
    // A saved game opened first has a level to count, but no map file.
    return (document_.isOpen() || document_.savedGame()) && resources() != nullptr;
}

void StatisticsPanel::refreshControls()
{
    const bool open = available();
    spb5->setEnabled(open);
    for (QLabel* label : {Label14, Label25, Label27, Label28}) {
        label->setVisible(open);
    }
    Label29->setVisible(open && !Label29->text().isEmpty());
}

void StatisticsPanel::definitionsChanged()
{
    statistics_.reset();
    categories_.reset();
    refresh();
}

void StatisticsPanel::setDetailed(bool detailed)
{
    detailed_ = detailed;
    refresh();
}

bool StatisticsPanel::ready()
{
    if (!available()) {
        return false;
    }
    if (!statistics_) {
        const CodeContext& codes = resources()->context();
        categories_ =
            std::make_unique<CodeCategories>(ClassTestContext(codes.definitions, codes.classes, codes.savedGame));
        statistics_ = std::make_unique<LevelStatistics>(*categories_);
    }
    return true;
}

void StatisticsPanel::countLevel()
{
    if (!ready()) {
        return;
    }
    const LevelBuffer& level = document_.level();
    statistics_->countLevel(level, true);
    // The labels always tell the level shown, so its limits apply.
    const bool mapFile = !resources()->context().savedGame;
    const StatisticsLabels labels = statisticsLabels(
        level.width(), level.height(), shownTotals(statistics_->totals(), document_.savedGame()), false, mapFile);
    Label14->setText(QString::fromStdString(labels.size));
    Label25->setText(QString::fromStdString(labels.staticObjects));
    Label27->setText(QString::fromStdString(labels.actors));
    Label28->setText(QString::fromStdString(labels.doors));
    Label29->setText(labels.objectsInWallShown ? QString::fromStdString(labels.objectsInWall) : QString());
    refreshControls();
}

void StatisticsPanel::writeReport()
{
    if (!ready()) {
        return;
    }
    const LevelBuffer& level = document_.level();
    const bool savedGame = resources()->context().savedGame;
    std::optional<std::string> entry;
    if (!savedGame) {
        entry = document_.map().store().listEntry(document_.currentListPosition());
    }
    // The whole game is the map file's; one level of a saved game is the saved game's.
    const SavedGame* shownGame = allLevels_ ? nullptr : document_.savedGame();
    const std::string caption = shownGame ? shownGame->caption() : document_.caption();
    const StatisticsTotals totals = allLevels_ ? statistics_->totals() : shownTotals(statistics_->totals(), shownGame);
    const ReportRequest request{reportTitle(caption, allLevels_, entry),
                                statisticsLabels(level.width(), level.height(), totals, allLevels_, !savedGame),
                                statistics_->table(),
                                resources()->definitions(),
                                detailed_,
                                allLevels_ ? statistics_->structuresCounted() : level.planes() == 3,
                                savedGame};
    Form4->showReport(reportLines(request));
}

void StatisticsPanel::countWholeGame()
{
    if (!ready() || !document_.isOpen()) {
        return;
    }
    const LevelStore& store = document_.map().store();
    const int current = store.filePositionOf(document_.currentListPosition());
    // Shown a saved game, the whole game is the map file's levels as stored.
    LevelBuffer stored;
    if (document_.savedGame()) {
        (void)store.load(current, stored, LoadOptions{});
    }
    countAllLevels(*statistics_, store, current, document_.savedGame() ? stored : document_.level());
    writeReport();
    showWindow();
    // The labels go back to the level shown.
    countLevel();
}

void StatisticsPanel::showWindow()
{
    placeBeside(Form4, part_.owner);
    Form4->show();
}

void StatisticsPanel::refresh()
{
    part_.guarded([&] {
        countLevel();
        if (!Form4->isVisible()) {
            return;
        }
        if (allLevels_) {
            countWholeGame();
        } else {
            writeReport();
        }
    });
}

// "Statistics"
void StatisticsPanel::spb5Click()
{
    part_.guarded([&] {
        showWindow();
        countLevel();
        allLevels_ = false;
        writeReport();
    });
}

// "Statistics for the whole game"
void StatisticsPanel::Statisticsforthemod1Click()
{
    allLevels_ = true;
    part_.guarded([&] { countWholeGame(); });
}

std::vector<std::string> StatisticsPanel::reportToSave()
{
    if (Form4->reportLines().size() < 5) {
        allLevels_ = true;
        countWholeGame();
    }
    return Form4->reportLines();
}

} // namespace wolf::maps
