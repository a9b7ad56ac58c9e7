#include "app/pages/preview/gradientimage.h"

#include "colour/gradient.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

QRgb rgbOf(chromwick::ColorValue c) {
    return qRgb(chromwick::redOf(c), chromwick::greenOf(c), chromwick::blueOf(c));
}

} // namespace

QImage blankGradientBitmap(QSize requested) {
    QImage bitmap(std::max(requested.width(), 1), std::max(requested.height(), 1),
                  QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    return bitmap;
}

void paintGradient(QImage& bitmap, QSize controlSize, bool horizontal,
                   const GradientColours& colours, int offset) {
    if (bitmap.isNull() || controlSize.isEmpty())
        return;
    if (bitmap.format() != QImage::Format_RGB32 && bitmap.format() != QImage::Format_ARGB32)
        bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    const int bandCount = horizontal ? controlSize.height() : controlSize.width();
    const int width = std::min(controlSize.width(), bitmap.width());
    const int height = std::min(controlSize.height(), bitmap.height());
    auto band = [&](int n) {
        return rgbOf(chromwick::gradientBandColour(n, bandCount, colours.start, colours.middle,
                                                   colours.end, offset));
    };
    if (horizontal) {
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
            std::fill(line, line + width, band(y));
        }
        return;
    }
    std::vector<QRgb> row(width);
    for (int x = 0; x < width; ++x)
        row[x] = band(x);
    for (int y = 0; y < height; ++y)
        std::copy(row.begin(), row.end(), reinterpret_cast<QRgb*>(bitmap.scanLine(y)));
}

QByteArray bmpFileBytes(const QImage& image) {
    if (image.isNull())
        throw std::runtime_error("There is no gradient image to save.");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // One resolution in every file (96 dpi), with or without a screen: Qt's default follows the
    // screen, and the command line has none.
    constexpr int kDotsPerMetre = 3780;
    rgb.setDotsPerMeterX(kDotsPerMetre);
    rgb.setDotsPerMeterY(kDotsPerMetre);
    if (!writer.write(rgb))
        throw std::runtime_error(writer.errorString().toStdString());
    return bytes;
}
