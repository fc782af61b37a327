#include "fuzz/fuzzinput.h"

#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/classtest.h"
#include "mapeditor/definitions/columns.h"
#include "mapeditor/definitions/definitionsfile.h"

#include <cstdint>

// Reads arbitrary text as a definitions file and as a classes file, saves the
// definitions again and runs the lookups over every code the lines name and
// the class tests over the codes of the first lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = wolf::fuzz::textLines({data, size}, 4096);
    wolf::maps::DefinitionsReading reading = wolf::maps::convertDefinitionsLines(lines);
    // One object across inputs: its tables cover every code, and allocating
    // them afresh would cost more than reading the file.
    static wolf::maps::Definitions definitions;
    definitions.setLines(std::move(reading.lines));
    (void)wolf::maps::definitionsFileLines(definitions.lines());
    const wolf::maps::Classes classes(lines);
    wolf::maps::ClassTestContext context(definitions, classes);
    context.wallImageCount = 106;
    for (int i = 1; i < definitions.lineCount(); ++i) {
        const int code = static_cast<int>(wolf::maps::leadingNumber(definitions.line(i)) & 0xFFFF);
        (void)wolf::maps::isDrawn(context, code, wolf::maps::kindOf(definitions.line(i)));
        (void)definitions.description(code, wolf::maps::LineKind::Any);
        // Every class item against the first lines' codes; the later lines
        // take the same paths.
        for (int k = 0; k < 24 && i < 64; ++k) {
            (void)wolf::maps::classTest(context, code, k);
        }
    }
    // The kept object lets go of this input's lines: what an input leaves
    // allocated makes libFuzzer run it again looking for a leak.
    definitions.setLines({});
    return 0;
}
