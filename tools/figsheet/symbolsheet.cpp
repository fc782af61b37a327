/*
 * Builds the complete symbol sheet from cell-drawing passes: walls with their dark-side copies,
 * doors, floors, objects (in another file), fixed cells and placeholders for undefined codes.
 * After these it writes the per-level ceiling colours as single pixels in two gap rows. Wall and
 * door codes double as cell numbers, and the dark-side copy of each lives `darkSideCells` further
 * on. The two palettes are used only for the ceiling pixels, so the rest of the sheet is the same
 * whatever palettes are given.
 */
#include "symbolsheet.h"

#include "cellpainter.h"

#include <string>

namespace wolf::figsheet {

const std::array<std::uint8_t, 60> wolfensteinCeilings = {
    29,  29, 29, 29, 29,  29,  29,  29, 29, 191, 78, 78,  78, 29,  141, 78,  29,  45,  29,  141,
    29,  29, 29, 29, 29,  45,  221, 29, 29, 152, 29, 157, 45, 221, 221, 157, 45,  77,  29,  221,
    125, 29, 45, 45, 221, 215, 29,  29, 29, 45,  29, 29,  29, 29,  221, 221, 125, 221, 221, 221,
};

const std::array<std::uint8_t, 21> spearCeilings = {
    111, 79, 29, 222, 223, 46, 127, 158, 174, 127, 29, 222, 223, 222, 223, 222, 225, 220, 46, 29, 220,
};

namespace {

// Wall colours in the spirit of the textures they stand for.
Rgb wallColour(int code)
{
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 27:
    case 28:
        return {128, 128, 128};
    case 5:
    case 7:
        return {24, 24, 120};
    case 8:
    case 9:
        return {40, 48, 176};
    case 10:
    case 11:
    case 12:
    case 23:
        return {132, 84, 36};
    case 13:
    case 15:
        return {96, 104, 112};
    case 14:
        return {40, 132, 132};
    case 16:
        return {104, 168, 224};
    case 17:
    case 18:
    case 20:
        return {164, 44, 32};
    case 19:
    case 25:
        return {104, 48, 116};
    case 22:
        return {80, 84, 92};
    case 24:
    case 26:
        return {124, 124, 60};
    default: {
        // Other walls get colours that differ from their neighbours.
        static constexpr Rgb cycle[] = {{150, 110, 70},  {70, 120, 150}, {120, 70, 70},  {90, 130, 90},
                                        {140, 140, 100}, {100, 90, 140}, {160, 100, 120}};
        // The fallback colour repeats every 7 codes. For example, code 29 gives 29 % 7 = 1, which
        // is {70, 120, 150}.
        return cycle[static_cast<std::size_t>(code) % std::size(cycle)];
    }
    }
}

void drawElevator(CellPainter& cell, bool dark)
{
    const Rgb steel = dark ? Rgb{64, 64, 72} : Rgb{96, 96, 108};
    const Rgb rail = dark ? Rgb{168, 140, 0} : Rgb{240, 200, 0};
    cell.fill(steel);
    cell.rect(0, 2, 9, 1, rail);
    cell.rect(0, 6, 9, 1, rail);
    cell.rect(3, 3, 3, 3, {200, 32, 32});
}

void drawWall(RgbImage& sheet, int cell, int label, Rgb colour)
{
    CellPainter painter(sheet, cell);
    painter.fill(colour);
    // The frame is three quarters as bright as the fill, for example 128 grey gives a 96 frame.
    // The label colour comes from `contrasting`, so it stays readable on both light and dark
    // walls.
    painter.frame(scaled(colour, 3, 4));
    painter.centredText(std::to_string(label), contrasting(colour));
}

void drawWalls(RgbImage& sheet)
{
    for (int code = 1; code <= 89; ++code) {
        const int cell = code;
        // Code 21 is drawn as the elevator, in a light version and a dark-side version, instead of
        // a numbered wall.
        if (code == 21) {
            CellPainter light(sheet, cell);
            drawElevator(light, false);
            CellPainter dark(sheet, darkSideCells + cell);
            drawElevator(dark, true);
            continue;
        }
        drawWall(sheet, cell, code, wallColour(code));
        // The dark-side copy is two thirds as bright, for example 128 becomes 85.
        drawWall(sheet, darkSideCells + cell, code, scaled(wallColour(code), 2, 3));
    }
    // Spear of Destiny walls 50..63 and its second picture of wall 60.
    for (int code = 50; code <= 63; ++code) {
        // Each Spear wall borrows the colour of code + 7, brightened by 5/4. Code 50 takes colour
        // 57, which is {70, 120, 150}, and becomes {87, 150, 187} in cell 146.
        drawWall(sheet, 146 + code - 50, code, scaled(wallColour(code + 7), 5, 4));
    }
    drawWall(sheet, 145, 60, {176, 148, 92});
}

void drawDoors(RgbImage& sheet)
{
    // Even codes run north-south, odd codes east-west; the colour tells the lock.
    const Rgb lockColours[] = {{40, 150, 150}, {232, 192, 0}, {208, 208, 224},
                               {232, 120, 24}, {200, 40, 40}, {112, 112, 176}};
    for (int code = 90; code <= 101; ++code) {
        // Two codes share each lock colour; for example, 94 and 95 both use index 2.
        const Rgb lock = lockColours[(code - 90) / 2];
        const bool vertical = code % 2 == 0;
        // The light cell and the dark-side cell get identical pixels; unlike walls, doors are not
        // darkened.
        for (const int cell : {code, code + darkSideCells}) {
            CellPainter painter(sheet, cell);
            painter.fill({56, 56, 56});
            if (vertical) {
                painter.rect(3, 0, 3, 9, lock);
                painter.rect(4, 0, 1, 9, scaled(lock, 2, 3));
            } else {
                painter.rect(0, 3, 9, 3, lock);
                painter.rect(0, 4, 9, 1, scaled(lock, 2, 3));
            }
        }
    }
    // 102..105 are no doors of the games: plain cells, too narrow for their numbers.
    for (int code = 102; code <= 105; ++code) {
        CellPainter(sheet, code).fill({72, 72, 72});
        CellPainter(sheet, code + darkSideCells).fill({48, 48, 48});
    }
}

// Floor codes: pale colours that tell neighbouring areas apart.
void drawFloors(RgbImage& sheet)
{
    for (int code = 106; code <= 143; ++code) {
        CellPainter painter(sheet, code);
        if (code == 106) {
            painter.fill({200, 200, 176});
            painter.line(1, 1, 7, 7, {120, 40, 40});
            painter.line(7, 1, 1, 7, {120, 40, 40});
            continue;
        }
        const int area = code - 107;
        // Multiplying by 7 modulo 37 spreads neighbouring areas apart. Each channel then falls in
        // 150..239. Area 0 (code 107) is {150, 150, 150}; area 1 has hue 7 and becomes {221, 167,
        // 203}.
        const int hue = (area * 7) % 37;
        const Rgb colour{static_cast<std::uint8_t>(150 + (hue * 23) % 90),
                         static_cast<std::uint8_t>(150 + (hue * 41) % 90),
                         static_cast<std::uint8_t>(150 + (hue * 59) % 90)};
        painter.fill(colour);
        // Area numbers go up to 36, two digits, which fits in the cell.
        painter.centredText(std::to_string(area), {48, 48, 48});
    }
}

std::string hex2(int value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // Masking keeps any int down to its low byte, so the result always has two digits, for example
    // 171 gives "AB".
    return {digits[(value >> 4) & 15], digits[value & 15]};
}

void drawFixedCells(RgbImage& sheet)
{
    CellPainter(sheet, blankCell).fill(black);

    CellPainter generic(sheet, genericCell);
    generic.fill({100, 100, 100});
    generic.frame({180, 180, 180});
    generic.centredText("?", white);

    CellPainter marker(sheet, markerCell);
    marker.frame({255, 32, 32});
    marker.line(1, 1, 7, 7, {255, 32, 32});
    marker.line(7, 1, 1, 7, {255, 32, 32});

    // Codes without a definition show their code modulo 256 in hexadecimal.
    for (int code = 0; code < 256; ++code) {
        CellPainter solid(sheet, undefinedSolidCells + code);
        solid.fill({160, 0, 160});
        solid.centredText(hex2(code), white);
        CellPainter object(sheet, undefinedObjectCells + code);
        object.centredText(hex2(code), {255, 64, 255});
    }
}

void drawCeilings(RgbImage& sheet, const Palette& wolfenstein, const Palette& spear)
{
    for (std::size_t level = 0; level < wolfensteinCeilings.size(); ++level) {
        // Each level's palette index is looked up in that game's palette and written as one pixel
        // in a gap row. Cell painting never reaches these pixels, so the order relative to the
        // cell passes does not change them.
        sheet.set(static_cast<int>(level), wolfensteinCeilingRow, wolfenstein[wolfensteinCeilings[level]]);
    }
    for (std::size_t level = 0; level < spearCeilings.size(); ++level) {
        sheet.set(static_cast<int>(level), spearCeilingRow, spear[spearCeilings[level]]);
    }
}

} // namespace

RgbImage drawSymbolSheet(const Palette& wolfenstein, const Palette& spear)
{
    RgbImage sheet(sheetWidth, sheetHeight);
    drawWalls(sheet);
    drawDoors(sheet);
    drawFloors(sheet);
    drawObjectSymbols(sheet);
    drawFixedCells(sheet);
    drawCeilings(sheet, wolfenstein, spear);
    return sheet;
}

} // namespace wolf::figsheet
