/*
 * Formats the statistics as text. statisticsLabels builds the summary strings, reportTitle the
 * heading, and reportLines sets title and labels between rulers, followed by the per-layer tables,
 * each listed one line per value or grouped by name. Names come from the definitions' name columns
 * and are converted from Latin-1. saveReport writes the finished lines to a file.
 */
#include "statisticsreport.h"

#include "mapeditor/definitions/codeusage.h"
#include "mapeditor/definitions/columns.h"

#include "common/files.h"
#include "common/latin1.h"
#include "common/numbertext.h"

#include <cctype>

namespace wolf::maps {

namespace {

using Layer = CountTable::Layer;

constexpr std::size_t nameWidth = 22;
const std::string ruler(35, '=');

// Padded to 6; whole-game counts of large levels may need more, and a count
// is never cut.
std::string count6(long long value)
{
    // For example, 42 becomes "    42", while 1234567 stays seven characters.
    std::string text = std::to_string(value);
    return text.size() < 6 ? std::string(6 - text.size(), ' ') + text : text;
}

std::string withLimit(long long value, const char* what, long long limit, bool allLevels)
{
    std::string text = rightAligned4(value) + what;
    // The over-limit mark is shown only for a single level. For example, 150 actors reads
    // "...actors >149".
    if (!allLevels && value > limit) {
        text += " >" + std::to_string(limit);
    }
    return text;
}

// The name column of a definitions line without its leading class number,
// padded or cut to 22 characters, as UTF-8 like the rest of the report.
std::string shownName(const std::string& line)
{
    std::string name = columns(line, column::nameFirst, column::nameLast);
    std::size_t start = name.find_first_not_of(' ');
    // A leading class number is removed, with one space after it. For example, "12 Guard" becomes
    // "Guard"; any spaces before the number go with it.
    if (start != std::string::npos && std::isdigit(static_cast<unsigned char>(name[start]))) {
        while (start < name.size() && std::isdigit(static_cast<unsigned char>(name[start]))) {
            ++start;
        }
        name.erase(0, start < name.size() && name[start] == ' ' ? start + 1 : start);
    }
    // Padding or cutting happens before the UTF-8 conversion, so the width is 22 characters even
    // when a character takes two bytes.
    name.resize(nameWidth, ' ');
    return latin1ToUtf8(name);
}

// One report table: its layer, whether values get names, and the lowest value listed.
struct Table {
    Layer layer;
    bool named;
    int first;
};

std::string nameOf(const ReportRequest& request, const Table& table, int value)
{
    if (!table.named) {
        return {};
    }
    // Plane-0 code 0 gets a blank name.
    if (table.layer == Layer::Walls && value == 0) {
        return " ";
    }
    const bool objects = table.layer == Layer::Objects;
    // Objects are looked up at value + objectOffset as object lines; codes are looked up as solid
    // lines.
    const int line = request.definitions.lineOf(objects ? value + objectOffset : value,
                                                objects ? LineKind::Object : LineKind::Solid, request.savedGame);
    // A value with no definitions line gets notInListText.
    return line > 0 ? shownName(request.definitions.line(line)) : notInListText;
}

void addDetails(const ReportRequest& request, const Table& table, std::vector<std::string>& lines)
{
    for (const std::uint16_t value : request.table.usedValues(table.layer)) {
        // The objects table starts at 1, so empty tiles (object 0) are never listed.
        if (value >= table.first) {
            lines.push_back(count6(request.table.count(table.layer, value)) + rightAligned6(value) + " "
                            + nameOf(request, table, value));
        }
    }
}

// Consecutive counted values of one name are one line. The plane-0 group of
// code 0, whose name is blank, is called "0".
void addSummary(const ReportRequest& request, const Table& table, std::vector<std::string>& lines)
{
    std::string groupName;
    long long groupCount = 0;
    const auto close = [&] {
        if (groupCount > 0) {
            lines.push_back(count6(groupCount) + " " + groupName);
        }
    };
    for (const std::uint16_t value : request.table.usedValues(table.layer)) {
        if (value < table.first) {
            continue;
        }
        // Code 0's name would otherwise be blank, so it is named "0".
        std::string name = table.layer == Layer::Walls && value == 0 ? "0" : nameOf(request, table, value);
        // Only neighbours in the sorted list merge. For example, 10, 11 and 12 "Guard" followed by
        // 13 "Dog" give one Guard line with their sum, then a Dog line; a later Guard starts a new
        // line.
        if (groupCount == 0 || name != groupName) {
            close();
            groupName = std::move(name);
            groupCount = 0;
        }
        groupCount += request.table.count(table.layer, value);
    }
    close();
}

} // namespace

std::vector<std::string> StatisticsLabels::lines() const
{
    // The order follows the labels: size, static objects, actors, doors.
    std::vector<std::string> texts{size, staticObjects, actors, doors};
    if (objectsInWallShown) {
        texts.push_back(objectsInWall);
    }
    return texts;
}

StatisticsLabels statisticsLabels(int width, int height, const StatisticsTotals& totals, bool allLevels, bool mapFile)
{
    StatisticsLabels labels;
    // For example, " 64 x 64 tiles".
    labels.size = ' ' + (std::to_string(width) + " x " + std::to_string(height) + " tiles");
    labels.staticObjects = withLimit(totals.staticObjects, " static objects", maxStaticObjects, allLevels);
    labels.actors = withLimit(totals.actors, " actors", maxActors, allLevels);
    labels.doors = withLimit(totals.doors, " doors", maxDoors, allLevels);
    labels.objectsInWall = rightAligned4(totals.objectsInWall) + " object in wall";
    // Objects in walls are shown only for map files, and only when there are any.
    labels.objectsInWallShown = mapFile && totals.objectsInWall > 0;
    return labels;
}

std::string reportTitle(const std::string& caption, bool allLevels, const std::optional<std::string>& levelEntry)
{
    if (allLevels) {
        return caption + ", ALL LEVELS";
    }
    // The level entry follows " : level" directly, with no space added.
    return levelEntry ? caption + " : level" + *levelEntry : caption;
}

std::vector<std::string> reportLines(const ReportRequest& request)
{
    std::vector<std::string> lines{request.title, ruler};
    for (const std::string& label : request.labels.lines()) {
        lines.push_back(label);
    }
    lines.push_back(ruler);
    const auto addTable = [&](const Table& table, bool summary) {
        if (summary) {
            addSummary(request, table, lines);
        } else {
            addDetails(request, table, lines);
        }
    };
    // Plane-0 codes and objects are grouped unless the report is detailed; floors and ceilings are
    // always listed per value, without names.
    addTable({Layer::Walls, true, 0}, !request.detailed);
    lines.emplace_back("--objects--------------------------");
    addTable({Layer::Objects, true, 1}, !request.detailed);
    if (request.structures) {
        lines.emplace_back("--floors---------------------------");
        addTable({Layer::Floors, false, 0}, false);
        lines.emplace_back("--ceilings-------------------------");
        addTable({Layer::Ceilings, false, 0}, false);
    }
    return lines;
}

void saveReport(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    // The file is replaced in one step.
    writeLinesAtomic(path, lines);
}

} // namespace wolf::maps
