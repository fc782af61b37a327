/*
 * Draws the object symbols. Cell `256 + code` holds each map object code, cells 640 onward hold
 * saved-game actors, and cells 160..202 hold Spear of Destiny pictures of objects. Static objects
 * are drawn by looking up a `Look` for the code and painting it with `drawLook`. Enemies, bosses,
 * ghosts and markers come from small tables of codes and colours and are painted with `drawEnemy`,
 * `drawBoss`, `drawGhost` and `arrow`. All drawing goes through `CellPainter`, so it is clipped to
 * the cell.
 */
#include "cellpainter.h"
#include "symbolsheet.h"

#include <utility>

namespace wolf::figsheet {

namespace {

constexpr int objectCells = 256;
constexpr int savedActorCells = 640;

// Eight directions in the games' order: east, then counter-clockwise.
constexpr std::pair<int, int> directions[] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// Object symbols lie on black, which lets the wall or floor beneath show.
void arrow(CellPainter& cell, int direction, Rgb colour)
{
    const auto [dx, dy] = directions[direction];
    // The shaft runs through the centre pixel (4, 4), 3 pixels each way. For east it goes from (1,
    // 4) to (7, 4).
    cell.line(4 - 3 * dx, 4 - 3 * dy, 4 + 3 * dx, 4 + 3 * dy, colour);
    // Arrow head: the two neighbours of the tip, turned back.
    const auto [lx, ly] = directions[(direction + 3) % 8];
    // Adding 3 and 5 modulo 8 gives the two directions 135 degrees either side of the heading. For
    // east these are (-1, -1) and (-1, 1), so the head strokes run from (7, 4) to (5, 2) and to
    // (5, 6).
    const auto [rx, ry] = directions[(direction + 5) % 8];
    cell.line(4 + 3 * dx, 4 + 3 * dy, 4 + 3 * dx + 2 * lx, 4 + 3 * dy + 2 * ly, colour);
    cell.line(4 + 3 * dx, 4 + 3 * dy, 4 + 3 * dx + 2 * rx, 4 + 3 * dy + 2 * ry, colour);
}

enum class Look {
    BlockingThing,
    FlatThing,
    Food,
    FirstAid,
    DogFood,
    Clip,
    AmmoBox,
    MachineGun,
    ChainGun,
    Cross,
    Chalice,
    Chest,
    Crown,
    ExtraLife,
    Gibs,
    GoldKey,
    SilverKey,
    Spear,
    Pillar,
    Truck
};

// Each case paints a fixed arrangement of rectangles and pixels on the cell; nothing else is
// drawn, so the rest of the cell keeps whatever the sheet held.
void drawLook(CellPainter& cell, Look look)
{
    const Rgb gold{240, 200, 0};
    switch (look) {
    case Look::BlockingThing:
        cell.rect(2, 2, 5, 5, {150, 110, 60});
        cell.rect(3, 3, 3, 3, {200, 160, 100});
        break;
    case Look::FlatThing:
        cell.rect(3, 4, 3, 1, {150, 150, 120});
        cell.rect(4, 3, 1, 3, {150, 150, 120});
        break;
    case Look::Food:
        cell.rect(2, 3, 5, 3, {240, 240, 240});
        cell.rect(3, 3, 3, 2, {180, 100, 40});
        break;
    case Look::FirstAid:
        cell.rect(1, 1, 7, 7, {240, 240, 240});
        cell.rect(4, 2, 1, 5, {220, 0, 0});
        cell.rect(2, 4, 5, 1, {220, 0, 0});
        break;
    case Look::DogFood:
        cell.rect(2, 5, 5, 2, {160, 100, 40});
        cell.rect(3, 4, 3, 1, {120, 60, 20});
        break;
    case Look::Clip:
        cell.rect(3, 2, 3, 5, {180, 160, 80});
        cell.rect(3, 2, 3, 1, gold);
        break;
    case Look::AmmoBox:
        cell.rect(1, 3, 7, 4, {120, 100, 40});
        cell.rect(2, 2, 5, 1, gold);
        break;
    case Look::MachineGun:
        cell.rect(1, 3, 7, 2, {160, 160, 170});
        cell.rect(2, 5, 2, 2, {120, 80, 40});
        break;
    case Look::ChainGun:
        cell.rect(0, 2, 9, 3, {160, 160, 170});
        cell.rect(0, 3, 9, 1, {220, 220, 230});
        cell.rect(3, 5, 2, 3, {120, 80, 40});
        break;
    case Look::Cross:
        cell.rect(4, 1, 1, 7, gold);
        cell.rect(2, 3, 5, 1, gold);
        break;
    case Look::Chalice:
        cell.rect(2, 1, 5, 3, gold);
        cell.rect(4, 4, 1, 2, gold);
        cell.rect(2, 6, 5, 1, gold);
        break;
    case Look::Chest:
        cell.rect(1, 3, 7, 4, {150, 90, 30});
        cell.rect(1, 3, 7, 1, gold);
        cell.pixel(4, 5, gold);
        break;
    case Look::Crown:
        cell.rect(1, 4, 7, 3, gold);
        cell.pixel(1, 3, gold);
        cell.pixel(4, 2, gold);
        cell.pixel(4, 3, gold);
        cell.pixel(7, 3, gold);
        cell.pixel(4, 5, {220, 0, 0});
        break;
    case Look::ExtraLife:
        cell.rect(2, 1, 5, 7, {40, 80, 220});
        cell.centredText("1", white);
        break;
    case Look::Gibs:
        cell.rect(2, 4, 2, 2, {140, 0, 0});
        cell.rect(5, 3, 2, 3, {180, 20, 20});
        cell.pixel(4, 6, {220, 220, 200});
        break;
    case Look::GoldKey:
    case Look::SilverKey: {
        // The two keys share one shape and differ only in metal colour; the black pixel at (2, 3)
        // is the hole in the key's bow.
        const Rgb metal = look == Look::GoldKey ? gold : Rgb{200, 200, 216};
        cell.rect(1, 2, 3, 3, metal);
        cell.pixel(2, 3, black);
        cell.rect(4, 3, 4, 1, metal);
        cell.pixel(6, 4, metal);
        break;
    }
    case Look::Spear:
        cell.line(1, 7, 6, 2, {200, 200, 216});
        cell.rect(6, 1, 2, 2, gold);
        break;
    case Look::Pillar:
        cell.rect(3, 0, 3, 9, {220, 220, 220});
        cell.rect(4, 0, 1, 9, {180, 180, 180});
        break;
    case Look::Truck:
        cell.rect(0, 2, 9, 5, {80, 100, 60});
        cell.rect(1, 7, 2, 2, {40, 40, 40});
        cell.rect(6, 7, 2, 2, {40, 40, 40});
        break;
    }
}

// The look of static objects 23..74 (Spear of Destiny where it differs).
Look staticLook(int code, bool spear)
{
    // The first switch gives special looks to particular codes, whatever the game.
    switch (code) {
    case 29:
        return Look::DogFood;
    case 43:
        return Look::GoldKey;
    case 44:
        return Look::SilverKey;
    case 47:
        return Look::Food;
    case 48:
        return Look::FirstAid;
    case 49:
        return Look::Clip;
    case 50:
        return Look::MachineGun;
    case 51:
        return Look::ChainGun;
    case 52:
        return Look::Cross;
    case 53:
        return Look::Chalice;
    case 54:
        return Look::Chest;
    case 55:
        return Look::Crown;
    case 56:
        return Look::ExtraLife;
    case 57:
    case 61:
        return Look::Gibs;
    case 71:
        return Look::Pillar;
    case 72:
        return Look::AmmoBox;
    case 73:
        return Look::Truck;
    case 74:
        return Look::Spear;
    default:
        break;
    }
    // Codes not matched above split into blocking and flat things. Codes 38, 67 and 63 switch
    // sides between the two games, and any remaining code is flat.
    switch (code) {
    case 24:
    case 25:
    case 26:
    case 28:
    case 30:
    case 31:
    case 33:
    case 34:
    case 35:
    case 36:
    case 39:
    case 40:
    case 41:
    case 45:
    case 58:
    case 59:
    case 60:
    case 62:
    case 68:
    case 69:
        return Look::BlockingThing;
    case 38:
    case 67:
        return spear ? Look::BlockingThing : Look::FlatThing;
    case 63:
        return spear ? Look::FlatThing : Look::BlockingThing;
    default:
        return Look::FlatThing;
    }
}

// A standing or walking enemy: its body, the way it faces and, along the top
// edge, how many skill levels it takes to appear.
void drawEnemy(CellPainter& cell, Rgb body, int direction, bool moving, int tier)
{
    // A 3 x 3 body in the centre, with a facing mark 2 to 4 pixels out from the centre. The mark
    // is yellow for a moving enemy and white for a standing one.
    cell.rect(3, 3, 3, 3, body);
    const auto [dx, dy] = directions[direction];
    const Rgb mark = moving ? Rgb{255, 255, 0} : white;
    cell.line(4 + 2 * dx, 4 + 2 * dy, 4 + 4 * dx, 4 + 4 * dy, mark);
    // One red pip per tier at x = 0, 2 and 4 on the top row, so tier 3 shows three pips; a tier of
    // 0 draws none.
    for (int i = 0; i < tier; ++i) {
        cell.pixel(i * 2, 0, {255, 96, 96});
    }
}

void drawBoss(CellPainter& cell, Rgb body, const std::string& letter)
{
    cell.rect(1, 1, 7, 7, body);
    cell.frame({255, 255, 255});
    cell.centredText(letter, contrasting(body));
}

void drawGhost(CellPainter& cell, Rgb body)
{
    cell.rect(2, 1, 5, 6, body);
    cell.rect(1, 2, 7, 5, body);
    cell.pixel(2, 7, body);
    cell.pixel(4, 7, body);
    cell.pixel(6, 7, body);
    cell.pixel(3, 3, white);
    cell.pixel(5, 3, white);
}

// `standBase` is the first code of the lowest tier, and `tierStep` is the distance between the
// tiers' code blocks.
struct EnemyKind {
    Rgb body;
    int standBase;
    int tierStep;
};

constexpr Rgb guardBody{176, 136, 80};
constexpr Rgb officerBody{232, 232, 232};
constexpr Rgb ssBody{48, 80, 200};
constexpr Rgb dogBody{200, 120, 40};
constexpr Rgb mutantBody{80, 176, 80};

void drawPlacedEnemies(RgbImage& sheet)
{
    const EnemyKind kinds[] = {
        {guardBody, 108, 36}, {officerBody, 116, 36}, {ssBody, 126, 36}, {dogBody, 134, 36}, {mutantBody, 216, 18}};
    for (const EnemyKind& kind : kinds) {
        for (int tier = 0; tier < 3; ++tier) {
            for (int i = 0; i < 8; ++i) {
                // For example, a guard of tier 1 with i = 5 gives code 108 + 36 + 5 = 149, drawn
                // in cell 405.
                const int code = kind.standBase + tier * kind.tierStep + i;
                CellPainter cell(sheet, objectCells + code);
                // `(i % 4) * 2` picks east, north, west and south (directions 0, 2, 4, 6) for the
                // first four codes of a block, and again for the last four, which are marked as
                // moving.
                drawEnemy(cell, kind.body, (i % 4) * 2, i >= 4, tier + 1);
            }
        }
    }
}

struct Boss {
    int code;
    Rgb body;
    const char* letter;
};

void drawBosses(RgbImage& sheet)
{
    // Each boss is a filled square with a white frame and one letter, in black or white depending
    // on the body colour.
    const Boss bosses[] = {
        {214, {120, 120, 200}, "H"}, {197, {200, 120, 200}, "G"}, {215, {120, 200, 120}, "G"},
        {179, {200, 160, 120}, "F"}, {196, {240, 240, 240}, "S"}, {160, {160, 160, 160}, "H"},
        {178, {160, 40, 40}, "H"},   {107, {140, 40, 160}, "A"},  {125, {120, 120, 200}, "T"},
        {142, {80, 176, 80}, "U"},   {143, {200, 160, 120}, "W"}, {161, {100, 100, 100}, "K"},
    };
    for (const Boss& boss : bosses) {
        CellPainter cell(sheet, objectCells + boss.code);
        drawBoss(cell, boss.body, boss.letter);
    }
    const std::pair<int, Rgb> ghosts[] = {
        {224, {232, 32, 32}},  {225, {232, 200, 0}},   {226, {248, 144, 200}},
        {227, {64, 200, 232}}, {106, {200, 200, 232}}, // the Spear of Destiny spectre
    };
    for (const auto& [code, body] : ghosts) {
        CellPainter cell(sheet, objectCells + code);
        drawGhost(cell, body);
    }
    // Code 124 is drawn as a guard-coloured body lying flat with a red mark.
    CellPainter dead(sheet, objectCells + 124);
    dead.rect(1, 4, 7, 2, guardBody);
    dead.rect(6, 6, 2, 1, {160, 0, 0});
}

void drawMarkers(RgbImage& sheet)
{
    // Player starts 19..22 face north, east, south, west.
    const int playerDirections[] = {2, 0, 6, 4};
    for (int i = 0; i < 4; ++i) {
        CellPainter cell(sheet, objectCells + 19 + i);
        arrow(cell, playerDirections[i], {0, 232, 0});
    }
    // Codes 90..97 get one arrow for each of the eight directions, in the table's order.
    for (int i = 0; i < 8; ++i) {
        CellPainter cell(sheet, objectCells + 90 + i);
        arrow(cell, i, {232, 232, 232});
    }
    CellPainter pushWall(sheet, objectCells + 98);
    pushWall.frame({232, 96, 232});
    pushWall.centredText("P", {232, 96, 232});
    CellPainter endTrigger(sheet, objectCells + 99);
    endTrigger.frame({0, 232, 0});
    endTrigger.centredText("E", {0, 232, 0});
}

// Saved games: enemies by kind, waiting or awake, in eight directions; other
// actors by their class, plain and in attack mode.
void drawSavedActors(RgbImage& sheet)
{
    const Rgb bodies[] = {guardBody, officerBody, ssBody, dogBody, mutantBody};
    for (int kind = 0; kind < 5; ++kind) {
        for (int awake = 0; awake < 2; ++awake) {
            for (int direction = 0; direction < 8; ++direction) {
                // Each kind takes 16 cells: 8 for waiting and 8 for awake. For example, dog (kind
                // 3), awake, facing north is cell 640 + 48 + 8 + 2 = 698, and the five kinds fill
                // cells 640..719.
                CellPainter cell(sheet, savedActorCells + kind * 16 + awake * 8 + direction);
                // Tier 0 draws no pips.
                drawEnemy(cell, bodies[kind], direction, awake == 1, 0);
            }
        }
    }
    for (int actorClass = 1; actorClass <= 28; ++actorClass) {
        // Classes 1..28 are drawn twice: plain in cells 737..764, and with a red frame (attack
        // mode) in cells 769..796.
        for (const int base : {736, 768}) {
            CellPainter cell(sheet, base + actorClass);
            const Rgb body = actorClass == 1 || actorClass == 14 ? Rgb{0, 200, 0} : Rgb{200, 100, 100};
            cell.rect(2, 2, 5, 5, body);
            if (base == 768) {
                cell.frame({255, 64, 64});
            }
            // Only the last digit fits well in the cell, so class 14 is labelled "4".
            cell.centredText(std::to_string(actorClass % 10), contrasting(body));
        }
    }
}

} // namespace

void drawObjectSymbols(RgbImage& sheet)
{
    // The object background cell is filled grey, and the cell after it gets a red cross.
    CellPainter background(sheet, objectCells);
    background.fill({96, 96, 96});
    CellPainter hidden(sheet, objectCells + 1);
    hidden.line(0, 0, 8, 8, {255, 0, 0});
    hidden.line(8, 0, 0, 8, {255, 0, 0});

    for (int code = 23; code <= 74; ++code) {
        CellPainter cell(sheet, objectCells + code);
        // Codes 23..74 are drawn in cells 279..330.
        drawLook(cell, staticLook(code, code > 70));
    }
    // Spear of Destiny's own pictures of objects 32..74.
    for (int code = 32; code <= 74; ++code) {
        // Code 32 lands in cell 160 and code 74 in cell 202.
        CellPainter cell(sheet, 160 + code - 32);
        drawLook(cell, staticLook(code, true));
    }
    drawMarkers(sheet);
    drawPlacedEnemies(sheet);
    drawBosses(sheet);
    drawSavedActors(sheet);
}

} // namespace wolf::figsheet
