#pragma once

#include "definitions.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wolf::maps {

// The lines of a definitions file in memory form, after converting older
// formats, and whether a conversion took place (the user is then offered to
// save the converted file).
struct DefinitionsReading {
    std::vector<std::string> lines;
    bool conversionDue = false;
};

// Converts the lines of a definitions file as read from disk (UTF-8 or
// single-byte text) into memory form: the oldest format ("   0" header, four
// character codes), symbols of headers starting with a blank (+ 239), "QT1"
// floor-code image numbers split into ceiling x 10000 + floor, "QT2" object
// codes + 256, "=" in column 7 read as "*", symbols right-aligned.
DefinitionsReading convertDefinitionsLines(const std::vector<std::string>& fileLines);

// Reads a definitions file; throws FileError when it cannot be read.
DefinitionsReading readDefinitionsFile(const std::filesystem::path& path);

// The question asked after a conversion (information box, Yes/No).
std::string conversionQuestion(const std::filesystem::path& path);

// The file lines for the memory lines: solid lines (the header among them)
// first, then object lines, then the rest, each group in its order; the header
// tagged "QT2  0 ", object codes written as plane values, text as UTF-8.
std::vector<std::string> definitionsFileLines(const std::vector<std::string>& lines);

// Writes the definitions atomically in the current format.
void saveDefinitionsFile(const std::filesystem::path& path, const Definitions& definitions);

// Reads a definitions file; when it was converted, asks `confirm` the
// conversion question and on Yes saves the converted file in its place.
using ConfirmQuestion = std::function<bool(const std::string& text)>;
Definitions loadDefinitions(const std::filesystem::path& path, const ConfirmQuestion& confirm);

} // namespace wolf::maps
