// "Test in game" from the map window: the level shown, or the tile last
// clicked as the player's start.
#include "mainform.h"
#include "maptestrequest.h"

namespace wolf::maps {

// One button for the game test, with one extra test for each facing, in the order north, east,
// south and west.
void TForm1::createTestInGame()
{
    // The button's plain test plays the shown level from its own start, and asks for nothing while
    // no map file is open.
    testInGame = new GameTestButton(
        workFolder_, services_.dialogs, log_,
        [this] { return document_->isOpen() ? std::optional(mapTestRequest(*document_)) : std::nullopt; }, leftPanel);
    const struct {
        Facing facing;
        const char* caption;
        const char* name;
    } starts[] = {{Facing::North, "Test from here, facing north", "TestFromHereNorth"},
                  {Facing::East, "Test from here, facing east", "TestFromHereEast"},
                  {Facing::South, "Test from here, facing south", "TestFromHereSouth"},
                  {Facing::West, "Test from here, facing west", "TestFromHereWest"}};
    // Each test keeps its own facing and asks testFromHere for the request only when it runs.
    for (const auto& start : starts) {
        testInGame->addTest(start.caption, start.name, [this, facing = start.facing] { return testFromHere(facing); });
    }
}

std::optional<GameTestRequest> TForm1::testFromHere(Facing facing)
{
    if (!document_->isOpen()) {
        return std::nullopt;
    }
    // The start is the tile last clicked on the map. With no click yet, or on a tile canStartOn
    // rejects, the user is told and no test runs.
    const std::optional<MapTile> tile =
        lastClicked_ ? std::optional(MapTile{lastClicked_->x, lastClicked_->y}) : std::nullopt;
    if (!tile || !canStartOn(document_->level(), *tile)) {
        services_.dialogs.inform("Click a tile of the map that is no wall and no door first: the player starts there.");
        return std::nullopt;
    }
    // Only the files sent to the game get the new start; the document keeps its level unchanged.
    return mapTestRequest(*document_, PlayerStart{*tile, facing});
}

void TForm1::openAtStart(const std::filesystem::path& file)
{
    // The file is remembered before gmClick runs.
    setRememberedFile(file);
    gmClick();
}

} // namespace wolf::maps
