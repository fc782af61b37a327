#pragma once

#include "codepages.h"
#include "codepictures.h"
#include "mappicture.h"
#include "pagecache.h"
#include "pagethumbnails.h"

#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/definitions.h"
#include "mapeditor/definitions/definitionsfile.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace wolf::maps {

// The files the map picture is drawn from. `vswap` may be empty or missing:
// the pictures then come from the symbols alone.
struct MapResourceFiles {
    std::filesystem::path definitions;
    std::filesystem::path classes;
    std::filesystem::path palette;
    std::filesystem::path symbols; // fig.bmp
    std::filesystem::path vswap;
    // Objects are pictured as a saved game stores them.
    bool savedGame = false;
};

// Everything the map view draws with: the definitions and classes, the code
// pictures, the page file's pictures when there is one, and the painter made
// from them. Reading throws FileError naming the file that failed, except
// for the page file, whose problem is kept in `pageProblem` so the map still
// shows with symbols.
class MapResources {
public:
    MapResources(const MapResourceFiles& files, const ConfirmQuestion& confirm,
                 const std::function<void(int percent)>& progress = {});
    MapResources(const MapResources&) = delete;
    MapResources& operator=(const MapResources&) = delete;

    const MapResourceFiles& files() const { return files_; }
    bool hasPages() const { return pages_ != nullptr; }
    const PagePictures* pages() const { return pages_.get(); }
    // The page file's tables and bytes, for the pictures drawn from whole
    // pages (the 3D view); null without a page file.
    const page::PageFile* pageFile() const { return pageFile_.get(); }
    // Those pages decoded, kept from one 3D view to the next (the page file
    // does not change while loaded); null without a page file.
    PageCache* decodedPages() const { return decodedPages_.get(); }
    const Palette& palette() const { return palette_; }
    // The page-file line of "Files"; empty without a page file.
    std::string pageFileLine() const;
    const std::string& pageProblem() const { return pageProblem_; }

    const Definitions& definitions() const { return definitions_; }
    // The 3D view's floor and ceiling colours, written into the definitions
    // header (saving the definitions file keeps them).
    void setViewColours(int floor, int ceiling) { definitions_.setViewColours(floor, ceiling); }
    const CodeContext& context() const { return context_; }
    const CodePictures& pictures() const { return *pictures_; }
    const MapPainter& painter() const { return *painter_; }

    // The definitions or classes as edited: the lookups, the code pictures,
    // the wall tiles and the painter follow them.
    void setDefinitionsLines(std::vector<std::string> lines);
    void setClasses(Classes classes);

private:
    void redrawCodePictures();

    MapResourceFiles files_;
    Definitions definitions_;
    Classes classes_;
    CodeContext context_;
    std::unique_ptr<CodePictures> pictures_;
    std::unique_ptr<PagePictures> pages_;
    std::unique_ptr<page::PageFile> pageFile_;
    std::unique_ptr<PageCache> decodedPages_;
    Palette palette_;
    int pageSide_ = 0;
    std::uintmax_t pageFileSize_ = 0;
    std::string pageProblem_;
    std::unique_ptr<MapPainter> painter_;
};

} // namespace wolf::maps
