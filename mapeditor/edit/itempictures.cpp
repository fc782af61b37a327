/*
 * Draws the thumbnail and the hint text for an item code in an edit layer. itemPicture chooses by
 * layer: floors and ceilings take a page thumbnail. Objects and solids try a symbol of their own
 * first, then an undefined-code cell, then a sheet cell or a page thumbnail. Every picture is
 * thumbnailSide square, and a blank one of that size is returned where nothing is drawn.
 */
#include "itempictures.h"

#include "mapeditor/view/sheetcells.h"

#include "common/numbertext.h"

namespace wolf::maps {

namespace {

constexpr int lastEntryCell = 895;
// Objects beyond the entry list are pictured like entry 356, as the map draws them.
constexpr int farObjectCell = 356;

RgbImage cellPicture(const RgbImage& sheetPicture, int cellNumber)
{
    RgbImage picture(thumbnailSide, thumbnailSide);
    copyCellScaled(sheetPicture, cellNumber, picture, 0, 0, thumbnailSide, thumbnailSide);
    return picture;
}

RgbImage pageThumbnail(const PagePictures* pages, int page)
{
    // When pages is null or the page has no thumbnail, the result is a blank thumbnail.
    if (pages && pages->hasThumbnail(page)) {
        return pages->thumbnails[static_cast<std::size_t>(page)];
    }
    return RgbImage(thumbnailSide, thumbnailSide);
}

RgbImage objectPicture(const ItemPictureSources& sources, int code)
{
    // Object codes are definition entries from 256 on, so code 1 is entry 257; an entry past 895
    // is drawn with cell 356.
    const int entry = code + 256;
    const int symbol = sources.context.objectSymbol(entry);
    if (ownSymbol(symbol) && isCell(symbol)) {
        return cellPicture(sources.pictures.symbols(), symbol);
    }
    if (!sources.context.hasObjectLine(entry)) {
        // code % 256 keeps the offset below 256 past the undefined-object cell, so code 300 uses
        // the cell 44 after it.
        return cellPicture(sources.pictures.sheet(), cell::undefinedObject + code % 256);
    }
    return cellPicture(sources.pictures.sheet(), entry <= lastEntryCell ? entry : farObjectCell);
}

RgbImage solidPicture(const ItemPictureSources& sources, int code)
{
    const int symbol = sources.context.solidSymbol(code);
    if (ownSymbol(symbol) && isCell(symbol)) {
        return cellPicture(sources.pictures.symbols(), symbol);
    }
    // A line number of 0 or less means the code has no solid definition.
    if (sources.context.definitions.lineOf(code, LineKind::Solid) <= 0) {
        return cellPicture(sources.pictures.sheet(), cell::undefinedSolid + code % 256);
    }
    // Walls with an image number use their page's thumbnail when there is one; otherwise they fall
    // through to the sheet cell.
    if (sources.pages && sources.context.solidImageNumber(code) > 0) {
        const SolidPages pages = solidPages(sources.context, code, true, sources.pages->firstSprite);
        if (sources.pages->hasThumbnail(pages.page)) {
            return pageThumbnail(sources.pages, pages.page);
        }
    }
    // Codes from 256 on are drawn with cell::generic.
    return cellPicture(sources.pictures.sheet(), code < 256 ? code : cell::generic);
}

} // namespace

RgbImage itemPicture(const ItemPictureSources& sources, EditLayer layer, int code)
{
    // Code 0 gets a blank picture in every layer.
    if (code == 0) {
        return RgbImage(thumbnailSide, thumbnailSide);
    }
    switch (layer) {
    case EditLayer::Floors:
    case EditLayer::Ceilings:
        return pageThumbnail(sources.pages, code);
    case EditLayer::Objects:
        return objectPicture(sources, code);
    default:
        return solidPicture(sources, code);
    }
}

std::string itemHint(const CodeContext& context, EditLayer layer, int code)
{
    if (layer == EditLayer::Floors || layer == EditLayer::Ceilings) {
        return std::to_string(code);
    }
    const std::string name = layer == EditLayer::Objects ? context.definitions.description(code + 256, LineKind::Object)
                                                         : context.definitions.description(code, LineKind::Solid);
    // Example: object code 12 whose name has 30 characters shows rightAligned4(12), a space and
    // the name's first 25 characters. Object names are looked up at code + 256.
    return rightAligned4(code) + " " + name.substr(0, 25);
}

} // namespace wolf::maps
