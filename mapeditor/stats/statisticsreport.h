#pragma once

#include "counttable.h"
#include "levelstatistics.h"

#include "mapeditor/definitions/definitions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wolf::maps {

// The summary as the main window's labels show it.
struct StatisticsLabels {
    std::string size;          // Label14: " 64 x 64 tiles"
    std::string staticObjects; // Label25: " 121 static objects" (+ " >399")
    std::string actors;        // Label27
    std::string doors;         // Label28
    std::string objectsInWall; // Label29, shown only when objectsInWallShown
    bool objectsInWallShown = false;

    // The labels' texts in order, Label29 only when it is shown.
    std::vector<std::string> lines() const;
};

// The engine's limits are told for a single level only; objects in walls are
// told for a map file (a saved game keeps objects where the game put them).
StatisticsLabels statisticsLabels(int width, int height, const StatisticsTotals& totals, bool allLevels, bool mapFile);

// The report's title: the main window's caption + ", ALL LEVELS", or + " : level"
// + the level list entry of the level shown.
std::string reportTitle(const std::string& caption, bool allLevels, const std::optional<std::string>& levelEntry);

struct ReportRequest {
    std::string title;
    StatisticsLabels labels;
    const CountTable& table;
    const Definitions& definitions;
    // The definitions editor is open: one line a value instead of summaries.
    bool detailed = false;
    // Floors and ceilings were counted (3 planes).
    bool structures = false;
    bool savedGame = false;
};

// The report's lines (UTF-8): title, summary, the plane-0 and object tables, and
// with floors and ceilings their tables.
std::vector<std::string> reportLines(const ReportRequest& request);

// "save statistics": the report's lines as a text file, replaced in one step.
void saveReport(const std::filesystem::path& path, const std::vector<std::string>& lines);

} // namespace wolf::maps
