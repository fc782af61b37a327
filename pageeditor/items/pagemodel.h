#pragma once

#include "additems.h"
#include "descriptions.h"
#include "itemlist.h"
#include "replaceditems.h"

#include "pageeditor/media/exportfiles.h"
#include "pageeditor/media/pictureimport.h"
#include "pageeditor/media/soundimport.h"
#include "pageeditor/pagefile/pagedocument.h"
#include "pageeditor/pagefile/spritecodec.h"

#include "common/palette.h"
#include "common/prompts.h"
#include "common/random.h"

#include <filesystem>
#include <optional>
#include <string>

namespace wolf::page {

// The opened page file as the editor works on it: the document, the file and
// its item list as read from the work copy, the descriptions mapped onto it,
// the palette, the selected item, what was imported to replace an item and
// which items were replaced. The window shows it and asks it to change.
class PageModel {
public:
    PageModel(const std::filesystem::path& workFolder, const Clock& clock, RandomSource& random);

    PageDocument& document() { return document_; }
    const PageDocument& document() const { return document_; }
    const PageFile* file() const { return file_ ? &*file_ : nullptr; }
    const ItemList& items() const { return list_; }
    const Palette& palette() const { return palette_; }
    const std::filesystem::path& paletteFile() const { return paletteFile_; }
    // The descriptions panel edits them in place; remapDescriptions() follows.
    Descriptions& descriptions() { return descriptions_; }
    const DescriptionMap& descriptionMap() const { return map_; }
    const std::filesystem::path& descriptionsFile() const { return descriptionsFile_; }

    void setPalette(Palette palette, std::filesystem::path file);
    void setDescriptions(Descriptions descriptions, std::filesystem::path file);
    void setDescriptionsFile(std::filesystem::path file) { descriptionsFile_ = std::move(file); }
    void remapDescriptions();

    // Takes the game file: the work copy is made, the selection, the
    // imports and the replaced marks start afresh.
    void open(const std::filesystem::path& gameFile);
    // Reads the work copy and lists its items. A stopped reading keeps
    // nothing and the file counts as not opened; false then.
    bool read(SpriteBackground background, const ReadProgress& progress);

    int currentRow() const { return current_; }
    void select(int row) { current_ = row; }
    const ListItem* current() const;
    // The item text, and its description when there are descriptions.
    std::string listLine(int index) const;

    // Imports for "USE": a picture (walls and sprites) or a sound; the one
    // that fits the current item's kind is the one "USE" takes.
    void importPicture(const RgbImage& loaded, PictureImporter& importer, Prompts& prompts);
    void importSound(const std::filesystem::path& wavFile, Prompts& prompts);
    void setImportSource(ImportSource source) { importSource_ = std::move(source); }
    const ImportSource& importSource() const { return importSource_; }
    // The import that fits the current item: its 128 × 128 preview, or none.
    const RgbImage* importPreview() const;
    // "Resamp. 1.2 sec" or "1.2 sec" while the current item is a sound with
    // an import; empty otherwise.
    std::string importNote() const;
    bool canUse() const { return importPreview() != nullptr; }
    SoundImportFiles importedSoundFiles() const;

    // "USE" on the current item; true when replaced (the file is read again).
    bool use(Packing packing, Prompts& prompts);
    // "ADD" of `count` items of the current kind; true when added.
    // Walls and sprites take the template picture ("newwal.bmp", "newspr.bmp").
    bool add(int count, const RgbImage* templatePicture, PictureImporter& importer, Prompts& prompts);
    void undo();
    Outcome restore(Prompts& prompts);

    // The exchange files of the selected item: "wp.wav" for a sound (in edit
    // mode for every item), else "wp.bmp" with "wp.rsd"; and "trans.txt".
    void writeExchangeFiles(const IndexedImage& picture, bool editMode) const;
    // After a change: the item as it now is.
    void exportCurrentItem(const IndexedImage& picture) const;
    const ExchangeFiles& exchange() const { return exchange_; }

private:
    PageDocument document_;
    RandomSource& random_;
    ExchangeFiles exchange_;
    std::optional<PageFile> file_;
    ItemList list_;
    Palette palette_;
    std::filesystem::path paletteFile_;
    Descriptions descriptions_;
    DescriptionMap map_;
    std::filesystem::path descriptionsFile_;
    int current_ = -1;

    std::optional<IndexedImage> importPicture_;
    RgbImage importPreview_;
    std::optional<RgbImage> soundPreview_;
    std::string soundDuration_;
    ImportSource importSource_;
    ReplacedItems replaced_;
    ReplacedItems replacedBeforeChange_;
};

} // namespace wolf::page
