#include "fuzz/fuzzinput.h"
#include "fuzz/fuzzpicture.h"

#include "grapheditor/chunks/pictureimport.h"
#include "grapheditor/chunks/planarpicture.h"
#include "grapheditor/codec/codetable.h"
#include "grapheditor/codec/huffmanbuilder.h"
#include "grapheditor/codec/huffmantree.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The input's answers, but No to importing a picture over 64 KB: importing
// one takes the paths of a small one at up to a hundred times the cost.
class NoHugePictures final : public wolf::Prompts {
public:
    explicit NoHugePictures(std::uint8_t bits)
        : answers_(bits)
    {
    }
    bool ask(wolf::MessageKind kind, const std::string& text) override
    {
        return text != wolf::graph::largePictureQuestion && answers_.ask(kind, text);
    }
    void tell(wolf::MessageKind kind, const std::string& text) override { answers_.tell(kind, text); }

private:
    wolf::fuzz::AnswerBits answers_;
};

} // namespace

// A loaded picture (six bytes: the answers to the import's questions, width,
// height and the selected entry's size) imported into the graphics file with
// a dictionary built from its colours: the planar bytes must read back as
// the imported picture.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wolf::graph;
    if (size < 6) {
        return 0;
    }
    // Sizes up to 64 × 64 take the paths of larger ones at a fraction of the
    // cost; a bit of byte 2 each reaches the widths and heights the import
    // refuses or asks about (up to 766 × 511).
    const int width = 1 + ((data[2] & 0x01) != 0 ? 3 * data[1] : data[1] % 64);
    const int height = 1 + ((data[2] & 0x04) != 0 ? 2 * data[3] : data[3] % 64);
    const std::span<const std::uint8_t> colours(data + 6, size - 6);
    const wolf::Palette palette = wolf::fuzz::paletteFrom((data[2] & 0x08) != 0, colours);
    const HuffmanTree tree = HuffmanTree::fromBytes(
        buildDictionary(colours.subspan(0, std::min<std::size_t>(colours.size(), 64))), "VGADICT");
    const CodeTable codes(tree);
    std::optional<PictureSize> selected;
    if ((data[2] & 0x10) != 0) {
        selected = PictureSize{4 * (data[4] & 0x3F), data[5]};
    }
    NoHugePictures answers(data[0]);
    const auto imported =
        importPicture(wolf::fuzz::pictureFrom(width, height, colours), palette, codes, selected, answers);
    if (!imported) {
        return 0;
    }
    const wolf::Bytes planar = writePictureImport(*imported, answers);
    if (planarToPicture(planar, imported->size(), "import") != imported->picture) {
        std::abort();
    }
    wolf::IndexedImage shown = imported->picture;
    (void)paintPaletteSwatch(shown, answers);
    return 0;
}
