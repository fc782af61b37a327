#pragma once

#include "floodfill.h"
#include "layercells.h"
#include "levelclipboard.h"

#include "mapeditor/document/mapdocument.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wolf::maps {

enum class Tool { None = 0, Pick = 1, Paint = 2, Fill = 3, Select = 4 };
enum class Side { Left, Right };

// What a tool did, for the window to show.
struct EditOutcome {
    std::vector<TilePos> tiles; // tiles whose picture changed
    bool wholeLevel = false;    // the whole level is to be drawn again
    bool itemPicked = false;    // an item of the layer changed
    bool showMenu = false;      // "Cut all", "Copy all", "Paste all" at the mouse
    std::string message;        // to tell the user; nothing was changed
};

// The editor of the level: the layer, the left and right items, the tools
// and the level clipboard. Mouse events arrive in tile coordinates; every
// change of the level goes through the document, which takes the undo point
// and counts the change.
class LevelEditor {
public:
    explicit LevelEditor(MapDocument& document);

    // EDIT: layer 1 and the Pick tool; the special object becomes both object
    // items.
    void open(std::uint16_t specialObject);
    // Leaving the editor: no tool, no button held, no selection. The items
    // and the clipboard stay for the next time.
    void close();
    bool isOpen() const { return open_; }

    EditLayer layer() const { return layer_; }
    void setLayer(EditLayer layer) { layer_ = layer; }
    Tool tool() const { return tool_; }
    // A tool button: the active tool clicked again switches tools off.
    void chooseTool(Tool tool);
    void switchToolOff() { tool_ = Tool::None; }
    bool alternating() const { return alternating_; }
    void toggleAlternating() { alternating_ = !alternating_; }

    // The items of the layer's pair (layers 1 and 2 share one, so do 4 and 5).
    std::uint16_t item(Side side) const;
    std::uint16_t item(EditLayer layer, Side side) const;
    void setItem(Side side, std::uint16_t code);
    void setItem(EditLayer layer, Side side, std::uint16_t code);

    // Mouse events on the map. A press outside the level does nothing.
    EditOutcome mouseDown(TilePos tile, Side button);
    EditOutcome mouseMove(TilePos tile);
    EditOutcome mouseUp(TilePos tile);
    bool buttonHeld() const { return held_.has_value(); }

    // The selection rectangle inside the level, while dragging too.
    std::optional<TileRect> selection() const;

    const LevelClipboard& clipboard() const { return clipboard_; }
    bool canPaste() const { return !clipboard_.empty(); }
    void copy();
    void copyAll();
    EditOutcome cut();
    EditOutcome cutAll();
    // Pastes with the copied rectangle's top-left tile at `target`.
    EditOutcome paste(TilePos target);
    EditOutcome pasteAll();
    EditOutcome undo();

    // The message for a layer the level does not have; empty when it has it.
    std::string missingLayerMessage() const;

private:
    ToolItems toolItems(Side side) const;
    EditOutcome paintAt(TilePos tile, bool firstOfDrag);
    EditOutcome cutRect(const TileRect& rect);
    TileRect levelRect() const;

    MapDocument& document_;
    bool open_ = false;
    EditLayer layer_ = EditLayer::Walls;
    Tool tool_ = Tool::None;
    bool alternating_ = false;
    // One pair per plane: layers 1 and 2 share plane 0, layers 4 and 5 plane 2.
    std::array<std::array<std::uint16_t, 2>, 3> items_{};
    std::optional<Side> held_;
    std::optional<TilePos> selectionStart_;
    std::optional<TilePos> selectionEnd_;
    LevelClipboard clipboard_;
    FloodFill fill_;
};

} // namespace wolf::maps
