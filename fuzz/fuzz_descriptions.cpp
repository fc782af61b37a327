#include "fuzz/fuzzinput.h"

#include "pageeditor/items/descriptions.h"

#include "common/latin1.h"

#include <cstdint>

// Five bytes shape a page file's tables (walls, sprites, sounds); the rest is
// read as its descriptions file, mapped onto the pointers and listed, and its
// first line edited.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wolf::page;
    if (size < 5) {
        return 0;
    }
    PageFile file;
    // The first sprite is a 10-bit value from byte 0 and the low two bits of byte 1, 0 to 1023:
    // for example, bytes 0x10 and 0x01 give 16 + 256 = 272.
    file.firstSprite = data[0] | (data[1] & 0x03) << 8;
    // Bytes 2 and 3 give a second 10-bit value: the number of sprites.
    file.firstSound = file.firstSprite + (data[2] | (data[3] & 0x03) << 8);
    const int sounds = data[4] % 128;
    // For example, firstSound 300 and 5 sounds give 306 pointers.
    file.pointerCount = file.firstSound + sounds + 1;
    std::vector<std::string> lines = wolf::fuzz::textLines({data + 5, size - 5}, Descriptions::maxLines);
    for (std::string& line : lines) {
        line = wolf::utf8ToLatin1(line);
    }
    Descriptions descriptions(std::move(lines));
    (void)descriptions.spear();
    const DescriptionMap map = descriptions.map(file);
    (void)descriptions.summary(map);
    int listIndex = 0;
    // The list index runs on through walls, then sprites, then sounds.
    for (int pointer = 0; pointer < file.firstSound; ++pointer, ++listIndex) {
        const ItemKind kind = pointer < file.firstSprite ? ItemKind::Wall : ItemKind::Sprite;
        // A sprite counts from firstSprite: pointer 275 with firstSprite 272 is sprite 3.
        const ListItem item{kind, pointer < file.firstSprite ? pointer : pointer - file.firstSprite, pointer, "", {}};
        (void)descriptions.listLine(item, listIndex, map);
    }
    for (int sound = 0; sound < sounds; ++sound, ++listIndex) {
        const ListItem item{ItemKind::Sound, sound, file.firstSound + sound, "", {}};
        (void)descriptions.listLine(item, listIndex, map);
    }
    // The line is copied, so its parts are read from the text as it was before the edits.
    const std::string first = descriptions.lines().front();
    descriptions.useLine(0, DescriptionLine::description(first),
                         DescriptionLine::shownCount(first, map.markers.objects > 0), DescriptionLine::comment(first));
    descriptions.setMarker(0, 'O', DescriptionLine::marker(first) != ' ');
    return 0;
}
