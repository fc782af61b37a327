/*
 * Converts between the program's core pictures and Qt's QImage. Indexed pictures become 8-bit
 * QImages with the palette as colour table, RGB pictures become 24-bit QImages, and picture files
 * are decoded from memory and turned back into RGB pictures. Every conversion copies pixels row by
 * row because QImage pads each scan line to a multiple of four bytes.
 */
#include "qimages.h"

#include "qpaths.h"

#include "common/bmpreader.h"
#include "common/error.h"
#include "common/files.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

namespace wolf {

QImage toQImage(const IndexedImage& picture, const Palette& palette)
{
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    // Every palette entry goes into the colour table, so any index a pixel holds has a colour.
    for (int i = 0; i < Palette::size; ++i) {
        table << qRgb(palette[i].r, palette[i].g, palette[i].b);
    }
    image.setColorTable(table);
    for (int y = 0; y < picture.height; ++y) {
        // A picture 5 pixels wide has 5-byte rows here but 8-byte scan lines in the QImage, so one
        // block copy would shear the image.
        std::memcpy(image.scanLine(y), picture.pixels.data() + static_cast<std::size_t>(y) * picture.width,
                    static_cast<std::size_t>(picture.width));
    }
    return image;
}

QImage toQImage(const RgbImage& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB888);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(image.scanLine(y), picture.pixels.data() + static_cast<std::size_t>(y) * picture.width,
                    static_cast<std::size_t>(picture.width) * 3);
    }
    return image;
}

RgbImage loadPicture(const std::filesystem::path& path)
{
    const Bytes bytes = readFile(path);
    checkBmpComplete(bytes, path);
    // With no format given, QImageReader detects the format from the bytes themselves, not from
    // the file's extension.
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull()) {
        throw FileError(path, "cannot read the picture: " + reader.errorString().toStdString());
    }
    // Indexed, 32-bit or alpha images all become three bytes a pixel, matching the RgbImage row
    // layout; any alpha is dropped.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    RgbImage picture(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        std::memcpy(picture.pixels.data() + static_cast<std::size_t>(y) * picture.width, rgb.constScanLine(y),
                    static_cast<std::size_t>(picture.width) * 3);
    }
    return picture;
}

} // namespace wolf
