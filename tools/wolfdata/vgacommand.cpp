/*
 * Implements the vga command. info prints a VGAGRAPH file's chunk catalog, and export writes every
 * chunk to a folder in a form chosen by its type. replace builds one chunk from a file and writes
 * the changed game files to another folder. OpenedGraphics loads the graph file with the VGAHEAD
 * and VGADICT beside it and decodes chunks through its catalog. For replace, importData turns the
 * input into chunk bytes, a GraphicsDocument on a private work folder stores them, and its current
 * files are written out; CommandLinePrompts answers questions from --yes.
 */
#include "command.h"
#include "datafolder.h"
#include "numberargument.h"

#include "grapheditor/chunks/bmpexport.h"
#include "grapheditor/chunks/chunkcatalog.h"
#include "grapheditor/chunks/chunkstore.h"
#include "grapheditor/chunks/chunktype.h"
#include "grapheditor/chunks/graphicsdocument.h"
#include "grapheditor/chunks/importfit.h"
#include "grapheditor/chunks/palettechunk.h"
#include "grapheditor/chunks/pictureimport.h"
#include "grapheditor/chunks/planarpicture.h"
#include "grapheditor/chunks/textchunk.h"
#include "grapheditor/chunks/tilechunk.h"
#include "grapheditor/codec/codetable.h"
#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmantree.h"

#include "common/clock.h"
#include "common/error.h"
#include "common/files.h"
#include "common/palettefile.h"
#include "common/privatefolder.h"
#include "common/ui/qimages.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <optional>

namespace wolf::cli {

namespace {

using namespace wolf::graph;

const char* const vgaUsage = "usage: wolfdata vga info VGAGRAPH-FILE\n"
                             "       wolfdata vga export VGAGRAPH-FILE DIR [--palette FILE]\n"
                             "       wolfdata vga replace VGAGRAPH-FILE N FILE --out DIR [--palette FILE] [--yes]\n";

// VGAGRAPH with the VGAHEAD and VGADICT of the same folder and extension.
struct OpenedGraphics {
    GraphicsFile file;
    HuffmanTree tree;
    HuffmanDecoder decoder;
    ChunkCatalog catalog;

    static OpenedGraphics open(const fs::path& graphPath)
    {
        const fs::path folder = folderOf(graphPath);
        const std::string extension = extensionOf(graphPath);
        // Companion files are looked up case-insensitively with the graph file's own extension, so
        // VGAGRAPH.WL6 pairs with VGAHEAD.WL6 and VGADICT.WL6.
        GraphicsFile file = GraphicsFile::read(graphPath, resolveCaseInsensitive(folder, "VGAHEAD" + extension));
        HuffmanTree tree = HuffmanTree::readFile(resolveCaseInsensitive(folder, "VGADICT" + extension));
        HuffmanDecoder decoder(tree);
        // The catalog is built by decoding, so the tree and decoder have to exist before it.
        ChunkCatalog catalog = ChunkCatalog::build(file, decoder);
        return {std::move(file), std::move(tree), std::move(decoder), std::move(catalog)};
    }

    // The catalog locates the chunk's bits in the file, and the decoder expands them.
    Bytes decode(int chunk) const { return decoder.decode(catalog.chunkBits(file, chunk)); }
};

// Messages go to the output; questions are answered by --yes.
class CommandLinePrompts final : public Prompts {
public:
    CommandLinePrompts(std::ostream& out, bool yes)
        : out_(out)
        , yes_(yes)
    {
    }
    void tell(MessageKind, const std::string& text) override { out_ << text << "\n"; }
    bool ask(MessageKind, const std::string& text) override
    {
        out_ << text << (yes_ ? " Yes (--yes)" : " No (answer Yes with --yes)") << "\n";
        return yes_;
    }

private:
    std::ostream& out_;
    bool yes_;
};

// The standard palette beside the program, as the editor starts with it.
Palette choosePalette(const std::optional<fs::path>& given, bool spear)
{
    if (given) {
        return readPaletteFile(*given);
    }
    // The catalog's spear flag decides which standard palette is read.
    const fs::path standard = dataFolder() / "palettes" / (spear ? "spear.pal" : "wolfenstein.pal");
    if (!fileExists(standard)) {
        throw FileError(standard, "the standard palette is missing; name one with --palette FILE");
    }
    return readPaletteFile(standard);
}

std::string chunkFileName(int chunk, ChunkType type)
{
    char name[32];
    // Chunk 7 becomes chunk0007 followed by the type's export extension; numbers above 9999 just
    // grow wider.
    std::snprintf(name, sizeof name, "chunk%04d%s", chunk, exportExtension(type));
    return name;
}

int info(const Arguments& arguments, std::ostream& out)
{
    const OpenedGraphics graphics = OpenedGraphics::open(arguments[1]);
    out << graphics.catalog.summary() << "\n";
    for (const std::string& line : graphics.catalog.lines()) {
        out << line << "\n";
    }
    return 0;
}

int exportAll(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    std::optional<fs::path> palettePath;
    // Accepts only FILE DIR or FILE DIR --palette P; four arguments, or five without --palette in
    // fourth place, are a usage error.
    if (arguments.size() == 5 && arguments[3] == "--palette") {
        palettePath = arguments[4];
    } else if (arguments.size() != 3) {
        err << vgaUsage;
        return usageError;
    }
    const OpenedGraphics graphics = OpenedGraphics::open(arguments[1]);
    const fs::path dir = arguments[2];
    fs::create_directories(dir);
    const ChunkCatalog& catalog = graphics.catalog;
    // The palette is chosen before the loop, so a missing standard palette stops the export before
    // any chunk file is written.
    const Palette palette = choosePalette(palettePath, catalog.spear());
    for (int k = 0; k < catalog.chunkCount(); ++k) {
        const ChunkType type = catalog.type(k);
        const fs::path target = dir / chunkFileName(k, type);
        const Bytes decoded = graphics.decode(k);
        if (type == ChunkType::Picture) {
            // Picture chunks find their size in the picture table by their distance from the first
            // picture chunk.
            const PictureSize size = catalog.picture(k - catalog.firstPicture());
            writeFileAtomic(target, pictureToBmp(planarToPicture(decoded, size, graphics.file.graphPath()), palette));
        } else if (type == ChunkType::Palette) {
            writePaletteFile(target, paletteFromChunk(decoded, graphics.file.graphPath()), PaletteFormat::JascPal);
        } else if (type == ChunkType::Tiles) {
            // The decoded bytes, and the tiles side by side as a picture.
            writeFileAtomic(target, decoded);
            const IndexedImage tiles = tilesToPicture(decoded, catalog.tiles().count, graphics.file.graphPath());
            // replace_extension works on a copy, so the raw file keeps the chunk's own name beside
            // the BMP.
            writeFileAtomic(fs::path(target).replace_extension(".bmp"), pictureToBmp(tiles, palette));
        } else if (type == ChunkType::Text) {
            // The text is built from the decoded bytes with the catalog's length value and the
            // chunk's span in the file.
            const std::string text = chunkText(decoded, catalog.lengthValue(k), graphics.file.span(k));
            writeFileAtomic(target, Bytes(text.begin(), text.end()));
        } else {
            // Every other type is written as decoded.
            writeFileAtomic(target, decoded);
        }
    }
    out << "Exported " << catalog.chunkCount() << " chunks to " << dir.string() << "\n";
    return 0;
}

// The raw bytes chunk k shall hold, read from FILE by the chunk's type.
std::optional<Bytes> importData(OpenedGraphics& graphics, std::vector<PictureSize>& pictures, int chunk,
                                const fs::path& input, const std::optional<fs::path>& palettePath, Prompts& prompts)
{
    const ChunkCatalog& catalog = graphics.catalog;
    const ChunkType type = catalog.type(chunk);
    // Runs before the switch, on the whole input file, for every chunk type.
    requireImportFits(type, chunk, readFile(input), input);
    switch (type) {
    case ChunkType::Picture: {
        const int index = chunk - catalog.firstPicture();
        const CodeTable codes(graphics.tree);
        const auto import = importPicture(loadPicture(input), choosePalette(palettePath, catalog.spear()), codes,
                                          catalog.picture(index), prompts);
        // An empty result ends the replace with nothing written.
        if (!import) {
            return std::nullopt;
        }
        // The new size goes into the caller's copy of the table, which replace then hands on to
        // the document.
        pictures[static_cast<std::size_t>(index)] = import->size();
        return writePictureImport(*import, prompts);
    }
    case ChunkType::Palette:
        return paletteToChunk(readPaletteFile(input));
    case ChunkType::Tiles: {
        // A picture of the tiles side by side, or the raw tile bytes.
        std::string extension = input.extension().string();
        // The extension is lower-cased so .BMP and .PNG files also count as pictures; any other
        // extension is taken as raw bytes.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension != ".bmp" && extension != ".png") {
            return readFile(input);
        }
        // The tiles form one row: with a tileSide of 8, 72 tiles need a 576 × 8 picture.
        const PictureSize size{tileSide * catalog.tiles().count, tileSide};
        const auto import = importPicture(loadPicture(input), choosePalette(palettePath, catalog.spear()),
                                          CodeTable(graphics.tree), std::nullopt, prompts);
        if (!import) {
            return std::nullopt;
        }
        if (import->size() != size) {
            prompts.tell(MessageKind::Error,
                         "The tiles picture must be " + std::to_string(size.width) + " x " + std::to_string(size.height)
                             + " pixels (" + std::to_string(catalog.tiles().count) + " tiles of 8 x 8 side by side)");
            return std::nullopt;
        }
        (void)writePictureImport(*import, prompts); // says when colours were adjusted, as for pictures
        return pictureToTiles(import->picture);
    }
    default:
        // Texts too: the file's bytes as they stand, so an exported text
        // comes back unchanged.
        return readFile(input);
    }
}

int replace(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    std::optional<fs::path> outDir;
    std::optional<fs::path> palettePath;
    bool yes = false;
    // Options follow FILE at index 3; --out and --palette each take the next argument.
    for (std::size_t i = 4; i < arguments.size(); ++i) {
        if (arguments[i] == "--out" && i + 1 < arguments.size()) {
            outDir = arguments[++i];
        } else if (arguments[i] == "--palette" && i + 1 < arguments.size()) {
            palettePath = arguments[++i];
        } else if (arguments[i] == "--yes") {
            yes = true;
        } else {
            // An unknown argument, or --out or --palette with no value after it, clears outDir so
            // the usage error below is reported.
            outDir.reset();
            break;
        }
    }
    if (!outDir) {
        err << vgaUsage;
        return usageError;
    }
    const std::string& number = arguments[2];
    const int chunk = numberArgument(number, "a chunk number");
    OpenedGraphics graphics = OpenedGraphics::open(arguments[1]);
    // This check comes after opening the file, because the upper bound is the file's chunk count.
    if (chunk < 1 || chunk >= graphics.catalog.chunkCount()) {
        err << "wolfdata: chunk " << number << " cannot be replaced: the file holds chunks 1 to "
            << graphics.catalog.chunkCount() - 1 << " (chunk 0 is the picture table)\n";
        return 1;
    }
    CommandLinePrompts prompts(out, yes);
    // A copy of the table that importData may update with a picture's new size.
    std::vector<PictureSize> pictures = graphics.catalog.pictures();
    const auto data = importData(graphics, pictures, chunk, arguments[3], palettePath, prompts);
    if (!data) {
        err << "wolfdata: nothing replaced\n";
        return 1;
    }
    // The change goes through the editor's own document, on a work folder of
    // this run's; the game files as the document then has them are written.
    const PrivateFolder work(fs::temp_directory_path(), "wolfdata-vga-");
    const SystemClock clock;
    GraphicsDocument document(work.path(), clock);
    document.open(graphics.file.graphPath(), GraphicsDocument::dictionaryFor(graphics.file.graphPath()));
    // The index is negative for chunks before the pictures and past the table's end for those
    // after, so only picture chunks pass a size.
    const int index = chunk - graphics.catalog.firstPicture();
    const std::optional<PictureSize> size = index >= 0 && static_cast<std::size_t>(index) < pictures.size()
                                                ? std::optional(pictures[static_cast<std::size_t>(index)])
                                                : std::nullopt;
    // The document may still refuse the data, and then nothing is written.
    if (!document.store(chunk, *data, size, prompts)) {
        err << "wolfdata: nothing replaced\n";
        return 1;
    }
    fs::create_directories(*outDir);
    std::vector<FileContents> written;
    // The document's current files are written under the out folder, not back beside the input.
    for (const GameFileContents& file : document.currentFiles()) {
        written.push_back({*outDir / file.name, file.contents});
    }
    writeFilesAtomic(written);
    document.close();
    out << "Chunk " << chunk << " replaced: " << (*outDir / graphics.file.graphPath().filename()).string() << "\n";
    return 0;
}

} // namespace

int runVga(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    // info needs exactly its file, while export and replace only need a minimum count here because
    // their handlers check the rest.
    if (arguments.size() == 2 && arguments[0] == "info") {
        return info(arguments, out);
    }
    if (arguments.size() >= 3 && arguments[0] == "export") {
        return exportAll(arguments, out, err);
    }
    if (arguments.size() >= 6 && arguments[0] == "replace") {
        return replace(arguments, out, err);
    }
    err << vgaUsage;
    return usageError;
}

} // namespace wolf::cli
