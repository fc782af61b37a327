/*
 * Implements the vswap subcommand of the command-line tool, where runVswap dispatches on the first
 * argument to info, export or replace. Each subcommand loads the page file through readVswap. info
 * and export also take its item list from listOf. export writes every item into a folder using a
 * chosen palette. replace rebuilds the whole file with one wall, sprite or sound swapped, then
 * writes it under the output folder with the input's file name. Bad argument counts print the
 * usage text to err and return usageError.
 */
#include "command.h"
#include "datafolder.h"
#include "numberargument.h"

#include "common/bmpfile.h"
#include "pageeditor/items/itemlist.h"
#include "pageeditor/media/exportfiles.h"
#include "pageeditor/media/pictureimport.h"
#include "pageeditor/media/wavfile.h"
#include "pageeditor/pagefile/pagefile.h"
#include "pageeditor/pagefile/replace.h"
#include "pageeditor/pagefile/spritecodec.h"
#include "pageeditor/pagefile/spriteencoder.h"
#include "pageeditor/pagefile/wallcodec.h"

#include "common/files.h"
#include "common/palettefile.h"
#include "common/random.h"
#include "common/ui/qimages.h"

#include <ostream>

namespace wolf::cli {

namespace {

using namespace wolf::page;

constexpr const char* usage = "usage: wolfdata vswap info VSWAP-FILE\n"
                              "       wolfdata vswap export VSWAP-FILE DIR [--palette FILE]\n"
                              "       wolfdata vswap replace VSWAP-FILE wall|sprite|sound N FILE --out DIR "
                              "[--tight|--light] [--palette FILE]\n";

PageFile readVswap(const std::filesystem::path& path)
{
    return readPageFile(readFile(path), path);
}

ItemList listOf(const PageFile& file)
{
    // The generator always gets seed 0, so listing the same file gives the same item list on every
    // run.
    SeededRandom random(0);
    return readItemList(file, Palette{}, {}, random, nullptr);
}

// The supplied game palette beside the program, unless one is named.
Palette paletteFor(const std::string& named)
{
    // An empty name means no --palette option was given, since the callers start paletteName
    // empty.
    if (!named.empty()) {
        return readPaletteFile(named);
    }
    return readPaletteFile(dataFolder() / "palettes" / "wolfenstein.pal");
}

int info(const Arguments& args, std::ostream& out, std::ostream& err)
{
    // args[0] is the word "info" itself, so exactly one file path must follow it.
    if (args.size() != 2) {
        err << usage;
        return usageError;
    }
    const PageFile file = readVswap(args[1]);
    const ItemList list = listOf(file);
    for (const std::string& line : fileSummary(file, list)) {
        out << line << "\n";
    }
    out << " Picture side: " << file.side << "\n";
    for (const ListItem& item : list.items) {
        out << item.text << "\n";
    }
    return 0;
}

int exportAll(const Arguments& args, std::ostream& out, std::ostream& err)
{
    std::string paletteName;
    Arguments plain;
    // The loop starts at 1 to skip the subcommand word. A trailing "--palette" with no value lands
    // in plain, so "export a.vswap out --palette" leaves three plain arguments and ends in a usage
    // error.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--palette" && i + 1 < args.size()) {
            paletteName = args[++i];
        } else {
            plain.push_back(args[i]);
        }
    }
    if (plain.size() != 2) {
        err << usage;
        return usageError;
    }
    const PageFile file = readVswap(plain[0]);
    const Palette palette = paletteFor(paletteName);
    // Every exported file is named from this prefix, so it starts with "default" inside DIR.
    const std::filesystem::path prefix = std::filesystem::path(plain[1]) / "default";
    // The folder is created only after the file and palette have been read, so a failed read
    // leaves no empty folder behind.
    std::filesystem::create_directories(plain[1]);
    int written = 0;
    for (const ListItem& item : listOf(file).items) {
        // Only items that exportItem reports as written are counted, so the total can be less than
        // the number of items.
        written += exportItem(file, item.kind, item.number, prefix, palette) ? 1 : 0;
    }
    out << written << " files written to " << plain[1] << "\n";
    return 0;
}

// Questions of the picture import are answered No: the messages stay on.
class NoPrompts final : public Prompts {
public:
    bool ask(MessageKind, const std::string&) override { return false; }
    void tell(MessageKind, const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

int replace(const Arguments& args, std::ostream& out, std::ostream& err)
{
    std::filesystem::path outDir;
    // Tight is used unless --light is given. When both flags appear, the later one wins.
    Packing packing = Packing::Tight;
    std::string paletteName;
    Arguments plain;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size()) {
            outDir = args[++i];
        } else if (args[i] == "--palette" && i + 1 < args.size()) {
            paletteName = args[++i];
        } else if (args[i] == "--tight" || args[i] == "--light") {
            packing = args[i] == "--tight" ? Packing::Tight : Packing::Light;
        } else {
            plain.push_back(args[i]);
        }
    }
    // The four plain arguments are the file, the kind, the number and the source file. --out is
    // required, and the kind must be one of the three words.
    if (plain.size() != 4 || outDir.empty() || (plain[1] != "wall" && plain[1] != "sprite" && plain[1] != "sound")) {
        err << usage;
        return usageError;
    }
    const PageFile file = readVswap(plain[0]);
    const int number = numberArgument(plain[2], "a " + plain[1] + " number");
    const std::filesystem::path source = plain[3];
    Bytes rebuilt;
    if (plain[1] == "sound") {
        const Bytes wav = readFile(source);
        const WavLayout layout = inspectWav(wav, source);
        // In a WAV file, blockAlign is channels times bytes per sample, so a value of 1 means one
        // 8-bit channel.
        if (layout.blockAlign != 1) {
            err << "wolfdata: " << source.string() << ": Soundfile must be 8 bit mono\n";
            return 1;
        }
        // Samples already at 6896 Hz are taken as they are; any other rate goes through
        // resampledTo6896 first.
        const Bytes samples = layout.rate == 6896 ? wavSamples(wav, layout) : resampledTo6896(wav, layout);
        rebuilt = replaceSound(file, number, samples);
    } else {
        // The picture is fitted to a square of file.side pixels and to the game or named palette,
        // and the two flags report what had to change.
        const ImportedPicture picture = matchPicture(loadPicture(source), file.side, paletteFor(paletteName));
        if (picture.resized) {
            out << "Picture resized to " << file.side << "x" << file.side << "\n";
        }
        if (picture.coloursAdjusted) {
            out << "Colors adjusted to game palette\n";
        }
        rebuilt = plain[1] == "wall" ? replaceWall(file, number, wallColumns(picture.picture))
                                     : replaceSprite(file, number, encodeSprite(picture.picture, packing));
    }
    std::filesystem::create_directories(outDir);
    // The output keeps the input file's name, so the source is overwritten only if --out names its
    // own folder.
    const std::filesystem::path target = outDir / file.path.filename();
    writeFileAtomic(target, rebuilt);
    out << target.string() << ": " << rebuilt.size() << " bytes\n";
    return 0;
}

} // namespace

int runVswap(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    // An empty argument list or an unknown subcommand word both print the usage text and return
    // usageError.
    if (arguments.empty()) {
        err << usage;
        return usageError;
    }
    if (arguments[0] == "info") {
        return info(arguments, out, err);
    }
    if (arguments[0] == "export") {
        return exportAll(arguments, out, err);
    }
    if (arguments[0] == "replace") {
        return replace(arguments, out, err);
    }
    err << usage;
    return usageError;
}

} // namespace wolf::cli
