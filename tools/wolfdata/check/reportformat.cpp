/*
 * Renders a CheckReport either as readable lines or as a JSON document, with both sharing the
 * summary sentence and the engine names. Each finding shows its file, an optional item, its
 * message and the engines its flag bits name. quoted escapes text into JSON string literals and
 * quotedList builds arrays of them, so reportJson assembles the object by plain concatenation.
 */
#include "reportformat.h"

#include <cstdio>

namespace wolf::check {

namespace {

// Names come in a fixed order, dos before sdl; a finding with no engine bits gives an empty list.
std::vector<std::string> engineNames(unsigned engines)
{
    std::vector<std::string> names;
    if ((engines & dosEngine) != 0) {
        names.emplace_back("dos");
    }
    if ((engines & sdlEngine) != 0) {
        names.emplace_back("sdl");
    }
    return names;
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : separator) + part;
    }
    return text;
}

// Adds an s for any count but 1: 0 errors, 1 error, 2 errors.
std::string counted(int count, const std::string& noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string summary(const CheckReport& report)
{
    if (!report.hasGame()) {
        return "No game in " + report.folder.string()
               + ": no MAPHEAD, GAMEMAPS, VSWAP, VGAGRAPH or AUDIOT file with a game's extension.";
    }
    return "Checked " + counted(static_cast<int>(report.setExtensions.size()), "game set") + " ("
           + joined(report.setExtensions, ", ") + "): " + counted(report.errorCount(), "error") + ", "
           + counted(report.warningCount(), "warning") + ".";
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string quotedList(const std::vector<std::string>& items)
{
    std::vector<std::string> quotedItems;
    for (const std::string& item : items) {
        quotedItems.push_back(quoted(item));
    }
    std::string list = "[";
    list.append(joined(quotedItems, ", ")).append("]");
    return list;
}

} // namespace

std::string reportText(const CheckReport& report)
{
    std::string text;
    for (const Finding& finding : report.findings) {
        // Both labels are eight characters wide so the file names line up.
        text += finding.severity == Severity::Error ? "ERROR   " : "WARNING ";
        text += finding.file + (finding.item.empty() ? "" : ", " + finding.item) + ": " + finding.message + " ["
                + joined(engineNames(finding.engines), ", ") + "]\n";
    }
    return text + summary(report) + "\n";
}

std::string reportJson(const CheckReport& report)
{
    std::string json = "{\n  \"folder\": " + quoted(report.folder.string()) + ",\n  \"sets\": "
                       + quotedList(report.setExtensions) + ",\n  \"errors\": " + std::to_string(report.errorCount())
                       + ",\n  \"warnings\": " + std::to_string(report.warningCount())
                       + ",\n  \"summary\": " + quoted(summary(report)) + ",\n  \"findings\": [";
    for (std::size_t i = 0; i < report.findings.size(); ++i) {
        const Finding& finding = report.findings[i];
        json += std::string(i == 0 ? "\n" : ",\n")
                + "    {\"severity\": " + quoted(finding.severity == Severity::Error ? "error" : "warning")
                + ", \"file\": " + quoted(finding.file) + ", \"item\": " + quoted(finding.item) + ", \"message\": "
                + quoted(finding.message) + ", \"engines\": " + quotedList(engineNames(finding.engines)) + "}";
    }
    // An empty findings list closes as [] on the same line.
    return json + (report.findings.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

} // namespace wolf::check
