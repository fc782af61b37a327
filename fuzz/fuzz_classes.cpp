#include "fuzz/fuzzinput.h"

#include "mapeditor/definitions/classes.h"

#include "common/latin1.h"

#include <cstdint>

// Reads arbitrary text as a classes file and asks for every item and name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wolf::maps;
    std::vector<std::string> lines = wolf::fuzz::textLines({data, size}, 4096);
    for (std::string& line : lines) {
        line = wolf::utf8ToLatin1(line);
    }
    const Classes classes(lines);
    for (int k = -1; k <= static_cast<int>(classes.items().size()); ++k) {
        (void)classes.itemText(k);
    }
    for (int n = -1; n <= Classes::nameCount; ++n) {
        (void)classes.className(n);
    }
    return 0;
}
