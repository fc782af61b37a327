/*
 * Ties the working document, the read page file, its item list, the descriptions map and the
 * pending imports into one model for the window. open resets per-file state and read parses and
 * lists the file. use and add change the document through document_, first saving the
 * replaced-items record so undo can roll both back; file_ and list_ change only when read runs
 * again.
 */
#include "pagemodel.h"

#include "useitem.h"

#include "pageeditor/media/thumbnails.h"
#include "pageeditor/media/waveform.h"

namespace wolf::page {

PageModel::PageModel(const std::filesystem::path& workFolder, const Clock& clock, RandomSource& random)
    : document_(workFolder, clock)
    , random_(random)
    , exchange_{workFolder}
{
}

void PageModel::setPalette(Palette palette, std::filesystem::path file)
{
    palette_ = palette;
    paletteFile_ = std::move(file);
}

void PageModel::setDescriptions(Descriptions descriptions, std::filesystem::path file)
{
    descriptions_ = std::move(descriptions);
    descriptionsFile_ = std::move(file);
    remapDescriptions();
}

void PageModel::remapDescriptions()
{
    // Without a read file the map stays empty; read calls this again, so descriptions set earlier
    // get mapped then.
    map_ = file_ ? descriptions_.map(*file_) : DescriptionMap{};
}

void PageModel::open(const std::filesystem::path& gameFile)
{
    document_.open(gameFile);
    // Pending imports and replacement records are dropped so nothing from a previous file can be
    // used on this one.
    current_ = -1;
    replaced_.clear();
    replacedBeforeChange_.clear();
    importPicture_.reset();
    importPreview_ = {};
    soundPreview_.reset();
    soundDuration_.clear();
    importSource_ = {};
}

bool PageModel::read(SpriteBackground background, const ReadProgress& progress)
{
    file_ = document_.read();
    list_ = readItemList(*file_, palette_, background, random_, progress);
    // A stopped read drops the file, list and map and closes the document, leaving nothing
    // half-read.
    if (list_.stopped) {
        list_ = {};
        file_.reset();
        current_ = -1;
        map_ = {};
        document_.close();
        return false;
    }
    replaced_.mark(list_, palette_, random_);
    remapDescriptions();
    return true;
}

const ListItem* PageModel::current() const
{
    // current_ is -1 after open or a stopped read, which gives null here.
    if (current_ < 0 || current_ >= static_cast<int>(list_.items.size())) {
        return nullptr;
    }
    return &list_.items[static_cast<std::size_t>(current_)];
}

std::string PageModel::listLine(int index) const
{
    const ListItem& item = list_.items[static_cast<std::size_t>(index)];
    // Without a descriptions file the list shows only the item text.
    if (descriptions_.lines().empty()) {
        return item.text;
    }
    return descriptions_.listLine(item, index, map_);
}

void PageModel::importPicture(const RgbImage& loaded, PictureImporter& importer, Prompts& prompts)
{
    // Dereferences file_, so a file must have been read first.
    const ImportedPicture imported = importer.import(loaded, file_->side, palette_, prompts);
    importPicture_ = imported.picture;
    importPreview_ = editPreview(imported.picture, palette_);
}

void PageModel::importSound(const std::filesystem::path& wavFile, Prompts& prompts)
{
    const auto imported = page::importSound(wavFile, importedSoundFiles(), prompts);
    // A declined or failed import returns early and keeps the previous preview.
    if (!imported) {
        return;
    }
    soundPreview_ = drawWaveform(imported->samples, static_cast<std::int64_t>(imported->samples.size()),
                                 WaveformSize::EditPreview, waveformImported, random_);
    soundDuration_ = imported->durationLabel;
}

const RgbImage* PageModel::importPreview() const
{
    const ListItem* item = current();
    if (!item) {
        return nullptr;
    }
    // Sound items show the sound preview and other items the picture preview, each only after such
    // an import.
    if (item->kind == ItemKind::Sound) {
        return soundPreview_ ? &*soundPreview_ : nullptr;
    }
    return importPicture_ ? &importPreview_ : nullptr;
}

std::string PageModel::importNote() const
{
    const ListItem* item = current();
    return item && item->kind == ItemKind::Sound && soundPreview_ ? soundDuration_ : std::string();
}

SoundImportFiles PageModel::importedSoundFiles() const
{
    return {document_.importedSoundCopy(), document_.importedSoundSamples()};
}

bool PageModel::use(Packing packing, Prompts& prompts)
{
    const ListItem* item = current();
    if (!item || !file_ || !canUse()) {
        return false;
    }
    const std::string line = listLine(current_);
    UseRequest request;
    request.item = {item->kind, item->number};
    if (item->kind == ItemKind::Sound) {
        request.sound = importedSamples(importedSoundFiles());
    } else {
        request.picture = &*importPicture_;
        request.preview = &importPreview_;
        request.packing = packing;
    }
    // The record is copied before useItem so that a refused use leaves the undo state untouched;
    // only success makes it the undo state.
    const ReplacedItems before = replaced_;
    if (!useItem(document_, *file_, request, palette_, prompts)) {
        return false;
    }
    replacedBeforeChange_ = before;
    if (request.sound) {
        replaced_.replaceSound(request.item, *request.sound);
    } else {
        replaced_.replacePicture(request.item, *importPicture_);
    }
    document_.log().append(replacementLogLine(line, importSource_));
    return true;
}

bool PageModel::add(int count, const RgbImage* templatePicture, PictureImporter& importer, Prompts& prompts)
{
    const ListItem* item = current();
    if (!item || !file_) {
        return false;
    }
    AddRequest request{item->kind, item->number, count, nullptr, Packing::Tight};
    std::optional<IndexedImage> picture;
    // A template is imported only for walls and sprites; the local optional keeps it alive through
    // addItems, and without one request.picture stays null.
    if (item->kind != ItemKind::Sound && templatePicture) {
        picture = importer.import(*templatePicture, file_->side, palette_, prompts).picture;
        request.picture = &*picture;
    }
    const ReplacedItems before = replaced_;
    const AddOutcome outcome = addItems(document_, *file_, request, prompts);
    if (!outcome.added) {
        return false;
    }
    replacedBeforeChange_ = before;
    // Added walls go in front of the selected wall, so the wall entries of the replacement record
    // are forgotten.
    if (request.kind == ItemKind::Wall) {
        replaced_.forget(ItemKind::Wall);
    }
    for (const std::string& logLine : outcome.logLines) {
        document_.log().append(logLine);
    }
    return true;
}

void PageModel::undo()
{
    // replacedBeforeChange_ is not reset, so a second undo restores the same record again.
    document_.undo();
    replaced_ = replacedBeforeChange_;
}

Outcome PageModel::restore(Prompts& prompts)
{
    const Outcome outcome = document_.restore(prompts);
    // Only a completed restore clears both records.
    if (outcome == Outcome::Done) {
        replaced_.clear();
        replacedBeforeChange_.clear();
    }
    return outcome;
}

void PageModel::writeExchangeFiles(const IndexedImage& picture, bool editMode) const
{
    const ListItem* item = current();
    if (!item || !file_) {
        return;
    }
    if (editMode) {
        // In edit mode the raw bytes, sound bytes or the item's chunk, go out as the sound
        // exchange file even for walls and sprites; the transfer file is written in both modes.
        exchange_.writeSound(item->kind == ItemKind::Sound ? file_->soundBytes(item->number)
                                                           : file_->chunk(item->pointer));
    } else {
        exportCurrentItem(picture);
    }
    exchange_.writeTransfer(document_.gameFile(), item->text);
}

void PageModel::exportCurrentItem(const IndexedImage& picture) const
{
    const ListItem* item = current();
    if (!item || !file_) {
        return;
    }
    if (item->kind == ItemKind::Sound) {
        exchange_.writeSound(file_->soundBytes(item->number));
    } else if (picture.width > 0) {
        exchange_.writePicture(picture, palette_, *file_, item->pointer);
    }
}

} // namespace wolf::page
