/*
 * Loads and owns what the map view draws with. Members are declared in the order the initializer
 * list uses, so the context is built after the definitions and classes, and the code pictures
 * after the context. When a page file exists, its pictures are built, its wall tiles painted into
 * the code pictures, and a page cache set up. The painter is built last because it copies from the
 * pictures and wall tiles. Edits to definitions or classes rebuild the pictures and painter in
 * that same order.
 */
#include "mapresources.h"

#include "symbolsheet.h"

#include "common/error.h"
#include "common/files.h"
#include "common/palettefile.h"
#include "pageeditor/pagefile/pagefile.h"

namespace wolf::maps {

namespace {

// Built here so savedGame is set before the code pictures are made from the context.
CodeContext contextFor(const Definitions& definitions, const Classes& classes, bool savedGame)
{
    CodeContext context(definitions, classes);
    context.savedGame = savedGame;
    return context;
}

} // namespace

MapResources::MapResources(const MapResourceFiles& files, const ConfirmQuestion& confirm,
                           const std::function<void(int percent)>& progress)
    : files_(files)
    , definitions_(loadDefinitions(files.definitions, confirm))
    , classes_(readClassesFile(files.classes))
    , context_(contextFor(definitions_, classes_, files.savedGame))
    , pictures_(std::make_unique<CodePictures>(readSymbolSheet(files.symbols), context_))
{
    // Read before the page file, whose pictures are built with it.
    palette_ = readPaletteFile(files.palette);
    // An empty or missing path skips the pages with no pageProblem_.
    if (!files.vswap.empty() && fileExists(files.vswap)) {
        try {
            pageFile_ = std::make_unique<page::PageFile>(page::readPageFile(readFile(files.vswap), files.vswap));
            pages_ = std::make_unique<PagePictures>(
                buildPagePictures(*pageFile_, palette_, definitions_.singleWallImages(), progress));
            pageSide_ = pages_->side;
            pageFileSize_ = std::filesystem::file_size(files.vswap);
            // Must come before the painter is made, which copies the painted cells.
            pictures_->drawWallTiles(*pages_, context_);
            decodedPages_ = std::make_unique<PageCache>(pageFile_.get());
        } catch (const FileError& error) {
            // Only FileError is caught; clearing pages_ and pageFile_ makes hasPages() false and
            // the painter draw from symbols alone.
            pages_.reset();
            pageFile_.reset();
            pageProblem_ = error.what();
        }
    }
    painter_ = std::make_unique<MapPainter>(context_, *pictures_, pages_.get());
}

void MapResources::setDefinitionsLines(std::vector<std::string> lines)
{
    definitions_.setLines(std::move(lines));
    redrawCodePictures();
}

void MapResources::setClasses(Classes classes)
{
    classes_ = std::move(classes);
    redrawCodePictures();
}

void MapResources::redrawCodePictures()
{
    // Rebuilt in place: the pictures keep their address for those who hold them.
    *pictures_ = CodePictures(pictures_->symbols(), context_);
    // The fresh pictures start from the symbol sheet, so the wall tiles must be painted again.
    if (pages_) {
        pictures_->drawWallTiles(*pages_, context_);
    }
    painter_ = std::make_unique<MapPainter>(context_, *pictures_, pages_.get());
}

std::string MapResources::pageFileLine() const
{
    if (!pages_) {
        return {};
    }
    // For example "<path>, 64x64 pixels, <size> bytes".
    return files_.vswap.string() + ", " + std::to_string(pageSide_) + "x" + std::to_string(pageSide_) + " pixels, "
           + std::to_string(pageFileSize_) + " bytes";
}

} // namespace wolf::maps
