#pragma once

#include "chunkcatalog.h"

#include "common/bytes.h"
#include "common/image.h"

#include <filesystem>
#include <span>
#include <string>

namespace wolf::graph {

// The largest picture the editor handles.
constexpr int maxPictureWidth = 640;
constexpr int maxPictureHeight = 400;

// The game's planar layout: four planes of w/4 × h bytes; plane p holds the
// columns p, p + 4, p + 8, …, each plane row by row from the top. Throws
// FileError naming `source` when the chunk holds fewer than w × h bytes.
IndexedImage planarToPicture(std::span<const std::uint8_t> chunk, PictureSize size,
                             const std::filesystem::path& source);
Bytes pictureToPlanar(const IndexedImage& picture);

// How a picture fits a 320 × 200 preview: zoomed in by `in`, out by `out`.
struct Zoom {
    int in = 1;
    int out = 1;

    // "4:1", shown beside the preview.
    std::string label() const { return std::to_string(in) + ":" + std::to_string(out); }
    // The region of the canvas stretched into the preview.
    int regionWidth() const { return 320 * out / in; }
    int regionHeight() const { return 200 * out / in; }
};

Zoom zoomFor(PictureSize size);

} // namespace wolf::graph
