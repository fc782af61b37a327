#pragma once

#include "mappartcontext.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QToolButton;

namespace wolf::maps {

class CodeCategories;
class LevelStatistics;
class StatisticsWindow;

// The statistics of the level shown: the "Statistics" button `spb5`, the
// summary labels `Label14` (size), `Label25` (static objects), `Label27`
// (actors), `Label28` (doors) and `Label29` (objects in walls), and the
// statistics window with the report of the level or of the whole game. It
// reads the document and the resources; the main window saves the report.
class StatisticsPanel : public QWidget {
    Q_OBJECT
public:
    StatisticsPanel(MapPartContext part, QWidget* parent);
    ~StatisticsPanel() override;

    // Recounts the level shown for the labels and refreshes the statistics
    // window while it shows.
    void refresh();
    // Recounts the level shown for the labels only.
    void countLevel();
    // The definitions or classes in use changed: the class tests run anew.
    void definitionsChanged();
    // While the definitions editor is open the report lists every value on a
    // line of its own.
    void setDetailed(bool detailed);
    void refreshControls();
    // Whether there is a level to count: a map file's or a saved game's.
    bool available() const;
    // The report for "save statistics": one not yet made is made for the
    // whole game first.
    std::vector<std::string> reportToSave();

public slots:
    void spb5Click();
    void Statisticsforthemod1Click();

private:
    bool ready();
    void countWholeGame();
    void writeReport();
    void showWindow();
    const MapResources* resources() const { return part_.resources(); }

    MapPartContext part_;
    const MapDocument& document_;
    // The class tests of the definitions in use, and the counts made with them.
    std::unique_ptr<CodeCategories> categories_;
    std::unique_ptr<LevelStatistics> statistics_;
    bool allLevels_ = false;
    bool detailed_ = false;

    QToolButton* spb5 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    StatisticsWindow* Form4 = nullptr;
};

} // namespace wolf::maps
