/*
 * Reads definitions files of several older formats into one memory form, and writes that form back
 * as the current file format. convertDefinitionsLines applies its conversions one after another to
 * the same lines, so a file can pass through more than one of them. Only some conversions set
 * conversionDue; loadDefinitions uses that flag to ask whether to save the converted file.
 * definitionsFileLines reverses the memory form: it strips the object offset, tags the header and
 * groups the lines by kind, so reading a file written by it gives back the same codes.
 */
#include "definitionsfile.h"

#include "columns.h"
#include "common/files.h"
#include "common/latin1.h"
#include "common/numbertext.h"

namespace wolf::maps {

namespace {

constexpr const char* oldestHeaderStart = "   0";
constexpr const char* savedTag = "QT2  0 ";

int symbolOf(const std::string& line)
{
    return numberIn(line, column::symbolFirst, column::symbolLast);
}

void putSymbol(std::string& line, std::int64_t symbol)
{
    putColumns(line, column::symbolFirst, rightAlignedLast(symbol, 4));
}

bool isFloorSymbol(int symbol)
{
    return symbol >= Definitions::firstFloorSymbol && symbol <= Definitions::lastFloorSymbol;
}

} // namespace

DefinitionsReading convertDefinitionsLines(const std::vector<std::string>& fileLines)
{
    DefinitionsReading reading;
    // The header test looks at the file's first line as read, even when that line is blank and is
    // dropped below.
    const std::string firstLine = fileLines.empty() ? std::string() : fileLines.front();
    const bool oldest = firstLine.starts_with(oldestHeaderStart);
    for (const std::string& fileLine : fileLines) {
        if (fileLine.empty()) {
            continue;
        }
        // Two leading blanks shift an oldest-format line right by two, so its kind lands in column
        // 7 before kindOf reads it.
        std::string line = oldest ? "  " + fileLine : fileLine;
        if (kindOf(line) == '=') {
            line[column::kind - 1] = savedKind;
        }
        reading.lines.push_back(utf8ToLatin1(line));
    }
    // An all-empty file still gets one empty line, so lines.front() is always a valid header
    // below.
    if (reading.lines.empty()) {
        reading.lines.emplace_back();
    }
    auto& lines = reading.lines;
    std::string& header = lines.front();

    if (oldest) {
        // The oldest header held the tag in 1-5 and the wall image start in
        // 6-7; widen it to the later columns.
        header = "  " + columns(firstLine, 1, 5) + std::string(10, ' ') + columns(firstLine, 6, 7);
        reading.conversionDue = true;
    }
    if (!header.empty() && header.front() == ' ') {
        // Symbols of that format counted from the start of the object symbols.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (const int symbol = symbolOf(lines[i]); symbol != 0) {
                // Zero symbols stay 0; for example, symbol 5 becomes 244.
                putSymbol(lines[i], static_cast<std::int64_t>(symbol) + 239);
            }
        }
        reading.conversionDue = true;
    }
    if (contains(header, "QT1")) {
        // Floor codes held ceiling and floor structures as the two bytes of one number.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (isFloorSymbol(symbolOf(lines[i]))) {
                const std::int64_t value =
                    leadingNumber(columns(lines[i], column::imageNumberFirst, column::imageNumberLast));
                // For example, 515 is 2 × 256 + 3, and it becomes 2 × 10000 + 3 = 20003.
                putColumns(lines[i], column::imageNumberFirst, rightAligned8((value / 256) * 10000 + value % 256));
            }
        }
        reading.conversionDue = true;
    }
    // This does not set conversionDue: QT2 is the current format, whose files keep object codes as
    // plane values, so adding objectOffset is only the reverse of definitionsFileLines and is
    // never offered as a save.
    if (contains(header, "QT2")) {
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::int64_t code = leadingNumber(lines[i]);
            if (kindOf(lines[i]) == objectKind) {
                code += objectOffset;
            }
            putColumns(lines[i], column::codeFirst, rightAlignedLast(code, 6));
        }
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Each positive symbol is rewritten right-aligned in 4 columns; 0 and negative symbols are
        // left as they were.
        if (const int symbol = symbolOf(lines[i]); symbol > 0) {
            putSymbol(lines[i], symbol);
        }
    }
    return reading;
}

DefinitionsReading readDefinitionsFile(const std::filesystem::path& path)
{
    return convertDefinitionsLines(readLines(path));
}

std::string conversionQuestion(const std::filesystem::path& path)
{
    return path.string() + " will be converted. Save result?";
}

std::vector<std::string> definitionsFileLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> solids, objects, others;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const char kind = kindOf(line);
        if (i == 0) {
            // The 7-character tag replaces columns 1-7 of the header, and the rest follows from
            // column 8. The header is pushed first, so it is always the first solid line.
            solids.push_back(savedTag + columnsFrom(line, 8));
            continue;
        }
        std::int64_t code = leadingNumber(columns(line, column::codeFirst, column::codeLast));
        if (kind == objectKind) {
            // This takes off the objectOffset that the QT2 reading adds.
            code -= objectOffset;
        }
        std::string written = rightAlignedLast(code, 6) + kind + columnsFrom(line, 8);
        (kind == solidKind ? solids : kind == objectKind ? objects : others).push_back(std::move(written));
    }
    std::vector<std::string> fileLines;
    fileLines.reserve(lines.size());
    for (const auto* group : {&solids, &objects, &others}) {
        for (const std::string& line : *group) {
            fileLines.push_back(latin1ToUtf8(line));
        }
    }
    return fileLines;
}

void saveDefinitionsFile(const std::filesystem::path& path, const Definitions& definitions)
{
    writeLinesAtomic(path, definitionsFileLines(definitions.lines()));
}

Definitions loadDefinitions(const std::filesystem::path& path, const ConfirmQuestion& confirm)
{
    DefinitionsReading reading = readDefinitionsFile(path);
    Definitions definitions(std::move(reading.lines));
    // conversionDue is set only by the oldest, blank-header and QT1 conversions. Without it, or
    // when `confirm` says no, the file is left untouched.
    if (reading.conversionDue && confirm(conversionQuestion(path))) {
        saveDefinitionsFile(path, definitions);
    }
    return definitions;
}

} // namespace wolf::maps
