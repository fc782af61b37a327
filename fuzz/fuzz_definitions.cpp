#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/classtest.h"
#include "mapeditor/definitions/columns.h"
#include "mapeditor/definitions/definitionsfile.h"

#include <cstdint>
#include <string>
#include <vector>

// Reads arbitrary text as a definitions file and as a classes file, saves the
// definitions again and runs the lookups and class tests over every code the
// lines name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(static_cast<char>(data[i]));
        }
    }
    wolf::maps::DefinitionsReading reading = wolf::maps::convertDefinitionsLines(lines);
    const wolf::maps::Definitions definitions(std::move(reading.lines));
    (void)wolf::maps::definitionsFileLines(definitions.lines());
    const wolf::maps::Classes classes(lines);
    wolf::maps::ClassTestContext context(definitions, classes);
    context.wallImageCount = 106;
    for (int i = 1; i < definitions.lineCount(); ++i) {
        const int code = static_cast<int>(wolf::maps::leadingNumber(definitions.line(i)) & 0xFFFF);
        for (int k = 0; k < 24; ++k) {
            (void)wolf::maps::classTest(context, code, k);
        }
        (void)wolf::maps::isDrawn(context, code, wolf::maps::kindOf(definitions.line(i)));
        (void)definitions.description(code, wolf::maps::LineKind::Any);
    }
    return 0;
}
