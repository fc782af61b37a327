#pragma once

#include "common/image.h"
#include "common/palette.h"

#include <QImage>

#include <filesystem>

namespace wolf {

// Wraps a core picture into a QImage (copied; the core picture may go away).
QImage toQImage(const IndexedImage& picture, const Palette& palette);
QImage toQImage(const RgbImage& picture);

// Loads any picture file the platform reads (BMP, PNG, …) as RGB.
// Throws FileError naming the file when it cannot be read.
RgbImage loadPicture(const std::filesystem::path& path);

} // namespace wolf
