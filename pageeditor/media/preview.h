#pragma once

#include "common/image.h"

#include <cstdint>
#include <string>

namespace wolf::page {

// Side of the enlarged picture of the selected item.
constexpr int previewSide = 384;

// The level numbers of the "Level number" control: Wolfenstein 3D levels are
// episode × 10 + floor − 1 (10 … 69), Spear of Destiny levels 70 … 90.
constexpr int firstWolfLevel = 10;
constexpr int lastWolfLevel = 69;
constexpr int firstSpearLevel = 70;
constexpr int lastSpearLevel = 90;

// The ceiling colour (a palette index) of a level; 29 outside the table.
std::uint8_t levelCeiling(int level);

// What the label beside the level control reads: "1:1" … "6:10", and for
// Spear of Destiny the floor alone ("1" … "21").
std::string levelLabel(int level, bool spear);

// A wall as the preview shows it. Without background the picture fills the
// whole preview; with it the wall fills the middle 256 × 256, the side bands
// continue it as its neighbours in the game would (its right quarter on the
// left, its left quarter on the right), the top band is the ceiling and the
// bottom band the floor.
IndexedImage wallPreview(const IndexedImage& wall, bool background, std::uint8_t ceiling);

// A picture stretched over the whole preview (sprites).
IndexedImage stretchedPreview(const IndexedImage& picture);

// The picture pixel under a point of the preview: coordinate × S ÷ 384,
// rounded to the nearest integer (halves to even) and kept inside the picture.
int pictureCoordinate(int previewCoordinate, int side);

} // namespace wolf::page
