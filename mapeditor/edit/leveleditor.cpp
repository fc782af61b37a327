/*
 * Turns mouse events in tile coordinates into edits of the document's level on the current layer
 * with the active tool. It also keeps the left and right items, the selection and the clipboard
 * from one event to the next. A press picks the action by tool and stores the button in held_;
 * moves and the release act only while a button is held, so mouseDown must come first. Each edit
 * opens a change with document_.beginChange(), or continueChange() for later tiles of a paint
 * drag. The returned EditOutcome lists the tiles to redraw, asks for the whole level, or carries a
 * message when nothing changed.
 */
#include "leveleditor.h"

namespace wolf::maps {

LevelEditor::LevelEditor(MapDocument& document)
    : document_(document)
{
}

void LevelEditor::open(std::uint16_t specialObject)
{
    open_ = true;
    layer_ = EditLayer::Walls;
    tool_ = Tool::Pick;
    // Object items sit in the Objects layer's plane pair, so both sides start as the special
    // object even though the layer shown is Walls.
    setItem(EditLayer::Objects, Side::Left, specialObject);
    setItem(EditLayer::Objects, Side::Right, specialObject);
}

void LevelEditor::close()
{
    open_ = false;
    tool_ = Tool::None;
    held_.reset();
    selectionStart_.reset();
    selectionEnd_.reset();
}

void LevelEditor::chooseTool(Tool tool)
{
    // Any held button is dropped, so a drag begun with one tool never goes on with another.
    tool_ = tool == tool_ ? Tool::None : tool;
    held_.reset();
}

std::uint16_t LevelEditor::item(Side side) const
{
    return item(layer_, side);
}

std::uint16_t LevelEditor::item(EditLayer layer, Side side) const
{
    return items_[static_cast<std::size_t>(planeOf(layer))][side == Side::Left ? 0 : 1];
}

void LevelEditor::setItem(Side side, std::uint16_t code)
{
    setItem(layer_, side, code);
}

void LevelEditor::setItem(EditLayer layer, Side side, std::uint16_t code)
{
    // Floors and ceilings are one byte each.
    const auto value = isStructureLayer(layer) ? static_cast<std::uint16_t>(code & 0xFF) : code;
    // On a structure layer a code of 0x1234 is stored as 0x34; other layers keep all 16 bits.
    items_[static_cast<std::size_t>(planeOf(layer))][side == Side::Left ? 0 : 1] = value;
}

ToolItems LevelEditor::toolItems(Side side) const
{
    // Both items of the current layer go in, with the alternating flag; the last field tells
    // whether the Left button is the one in use.
    return ToolItems{item(Side::Left), item(Side::Right), alternating_, side == Side::Left};
}

std::string LevelEditor::missingLayerMessage() const
{
    const LevelBuffer& level = document_.level();
    if (hasLayer(level, layer_)) {
        return {};
    }
    return "This level has only " + std::to_string(level.planes())
           + " planes: it has no floors and ceilings to edit. Choose Walls, Floor Codes or Objects.";
}

EditOutcome LevelEditor::mouseDown(TilePos tile, Side button)
{
    // An ignored press leaves held_ unset, so the following moves and release also do nothing.
    if (tool_ == Tool::None || !contains(document_.level(), tile)) {
        return {};
    }
    if (!hasLayer(document_.level(), layer_)) {
        return EditOutcome{{}, false, false, false, missingLayerMessage()};
    }
    EditOutcome outcome;
    switch (tool_) {
    case Tool::Pick:
        // Pick copies the clicked tile's value into the pressed side's item; on a structure layer
        // setItem keeps only its low byte.
        setItem(button, layerValue(document_.level(), layer_, tile));
        outcome.itemPicked = true;
        break;
    case Tool::Paint:
        held_ = button;
        // paintAt reads held_, so it is set first; the first tile always opens a new change.
        return paintAt(tile, true);
    case Tool::Fill: {
        const ToolItems items = toolItems(button);
        // A change is opened only when FloodFill::acts reports the fill would do something, so a
        // click that fills nothing opens no change.
        if (FloodFill::acts(document_.level(), layer_, tile, items)) {
            outcome.tiles = fill_.fill(document_.beginChange(), layer_, tile, items);
        }
        break;
    }
    case Tool::Select:
        // A right click returns before held_ is set, so no drag follows the menu.
        if (button == Side::Right) {
            outcome.showMenu = true;
            return outcome;
        }
        selectionStart_ = tile;
        selectionEnd_ = tile;
        break;
    case Tool::None:
        break;
    }
    // Pick, Fill and a left Select press hold the button until mouseUp.
    held_ = button;
    return outcome;
}

EditOutcome LevelEditor::paintAt(TilePos tile, bool firstOfDrag)
{
    const LevelBuffer& level = document_.level();
    if (!contains(level, tile)) {
        return {};
    }
    // ToolItems::at chooses this tile's value from the two items, the alternating flag and the
    // held side.
    const std::uint16_t value = toolItems(*held_).at(tile);
    // Later tiles that already hold the value are skipped, so moving within one tile writes
    // nothing more; the first tile is written regardless.
    if (!firstOfDrag && layerValue(level, layer_, tile) == value) {
        return {};
    }
    // The whole drag is one change, undone at once.
    LevelBuffer& changed = firstOfDrag ? document_.beginChange() : document_.continueChange();
    setLayerValue(changed, layer_, tile, value);
    return EditOutcome{{tile}, false, false, false, {}};
}

EditOutcome LevelEditor::mouseMove(TilePos tile)
{
    if (!held_) {
        return {};
    }
    if (tool_ == Tool::Paint) {
        return paintAt(tile, false);
    }
    if (tool_ == Tool::Select && *held_ == Side::Left) {
        // Only the end corner follows the drag, clamped so that a drag past the edge still gives a
        // tile inside the level.
        selectionEnd_ = clampInto(document_.level(), tile);
    }
    return {};
}

EditOutcome LevelEditor::mouseUp(TilePos tile)
{
    if (!held_) {
        return {};
    }
    if (tool_ == Tool::Select && *held_ == Side::Left) {
        selectionEnd_ = clampInto(document_.level(), tile);
    }
    held_.reset();
    return {};
}

std::optional<TileRect> LevelEditor::selection() const
{
    if (!selectionStart_) {
        return std::nullopt;
    }
    // Kept in tiles of the level shown, which may be smaller than the one selected in.
    const LevelBuffer& level = document_.level();
    // Both corners are clamped again on every call, e.g. a start of (70, 3) becomes (63, 3) once a
    // 64-wide level is shown.
    return spanOf(clampInto(level, *selectionStart_), clampInto(level, *selectionEnd_));
}

TileRect LevelEditor::levelRect() const
{
    const LevelBuffer& level = document_.level();
    // Corners are inclusive: a 64 × 64 level gives (0, 0) to (63, 63).
    return TileRect{0, 0, level.width() - 1, level.height() - 1};
}

void LevelEditor::copy()
{
    if (const auto rect = selection()) {
        clipboard_.copy(document_.level(), *rect, layer_);
    }
}

void LevelEditor::copyAll()
{
    clipboard_.copy(document_.level(), levelRect(), layer_);
}

EditOutcome LevelEditor::cut()
{
    const auto rect = selection();
    return rect ? cutRect(*rect) : EditOutcome{};
}

EditOutcome LevelEditor::cutAll()
{
    return cutRect(levelRect());
}

EditOutcome LevelEditor::cutRect(const TileRect& rect)
{
    if (!hasLayer(document_.level(), layer_)) {
        return EditOutcome{{}, false, false, false, missingLayerMessage()};
    }
    // The rectangle is copied before it is cleared in a new change, and the whole level is then
    // redrawn.
    clipboard_.copy(document_.level(), rect, layer_);
    clearRect(document_.beginChange(), rect, layer_);
    return EditOutcome{{}, true, false, false, {}};
}

EditOutcome LevelEditor::paste(TilePos target)
{
    if (clipboard_.empty()) {
        return {};
    }
    const LevelBuffer& level = document_.level();
    // Only a clipboard from a structure layer is checked against the level's plane count.
    if (isStructureLayer(clipboard_.layer()) && !hasLayer(level, clipboard_.layer())) {
        return EditOutcome{{},
                           false,
                           false,
                           false,
                           "This level has only " + std::to_string(level.planes())
                               + " planes: the copied floors and ceilings cannot be pasted into it."};
    }
    const TileRect& rect = clipboard_.rect();
    // The pasted area must touch the level: on a 64-wide level a 10-wide rectangle at x = 60
    // overlaps (60 < 64), while at x = −12 it does not (−12 + 10 = −2).
    const bool overlaps = target.x < level.width() && target.y < level.height() && target.x + rect.width() > 0
                          && target.y + rect.height() > 0;
    if (!overlaps) {
        return {};
    }
    return EditOutcome{clipboard_.pasteInto(document_.beginChange(), target), false, false, false, {}};
}

EditOutcome LevelEditor::pasteAll()
{
    if (clipboard_.empty()) {
        return {};
    }
    // Ignores the selection and the mouse position; exchangeWith works on the level inside a fresh
    // change, so the whole level is redrawn.
    clipboard_.exchangeWith(document_.beginChange());
    return EditOutcome{{}, true, false, false, {}};
}

EditOutcome LevelEditor::undo()
{
    if (!document_.canUndo()) {
        return {};
    }
    document_.undo();
    return EditOutcome{{}, true, false, false, {}};
}

} // namespace wolf::maps
