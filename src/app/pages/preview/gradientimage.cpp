/*
 * Lays a three-colour gradient's bands straight into the scanlines of RGB32 bitmaps and encodes
 * such bitmaps as BMP or PNG bytes. paintRows does the pixel work for both painters: paintGradient
 * paints into an existing bitmap and leaves pixels beyond the control alone, while gradientBitmap
 * makes a new bitmap and whitens them. Bands come from gradientBandColour for a band count taken
 * from the control's size along the gradient, so a smaller bitmap cuts bands off rather than
 * squeezing them.
 */
#include "app/pages/preview/gradientimage.h"

#include "colour/cssgradient.h"
#include "colour/gradient.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

QRgb rgbOf(chromwick::ColorValue c) {
    return qRgb(chromwick::redOf(c), chromwick::greenOf(c), chromwick::blueOf(c));
}

QImage newGradientBitmap(QSize requested) {
    // A side of 0 or less becomes 1, so 0 × 50 gives 1 × 50 and the image is never null; RGB32
    // lets each scanline be written as QRgb values.
    return QImage(std::max(requested.width(), 1), std::max(requested.height(), 1),
                  QImage::Format_RGB32);
}

// `count` pixels of one colour, eight at a time: a fixed count the compiler turns into a few
// vector stores.
void fillPixels(QRgb* pixels, qsizetype count, QRgb colour) {
    // Full blocks of eight first, then the rest one by one: 21 pixels are two blocks and five
    // single stores.
    constexpr qsizetype kBlock = 8;
    qsizetype done = 0;
    for (; done + kBlock <= count; done += kBlock)
        for (qsizetype i = 0; i < kBlock; ++i)
            pixels[done + i] = colour;
    for (; done < count; ++done)
        pixels[done] = colour;
}

// Writes every pixel of `bitmap` once: the bands where the control covers it (an empty
// control covers nothing); beyond the control white when `blankRest`, else untouched. Each band
// has the colour `seenBy` gives it.
void paintRows(QImage& bitmap, QSize controlSize, bool horizontal, const GradientColours& colours,
               int offset, bool blankRest, const chromwick::VisionFilter& seenBy) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    // The covered area is the control clamped to the bitmap: a 300-wide control on a 200-wide
    // bitmap covers 200 columns, and a negative side covers none.
    const int coveredWidth = std::min(std::max(controlSize.width(), 0), width);
    const int coveredHeight = std::min(std::max(controlSize.height(), 0), height);
    // The count uses the unclamped control, so in that example the gradient is laid out over 300
    // bands and only the first 200 are drawn.
    const int bandCount = horizontal ? controlSize.height() : controlSize.width();
    std::vector<QRgb> bands(horizontal ? coveredHeight : coveredWidth);
    // Neighbouring bands often share a colour: each run of them is seen once.
    chromwick::ColorValue previous = 0;
    QRgb previousSeen = 0;
    for (int n = 0; n < int(bands.size()); ++n) {
        const chromwick::ColorValue colour = chromwick::gradientBandColour(
            n, bandCount, colours.start, colours.middle, colours.end, offset);
        // n == 0 forces the first lookup; otherwise a black first band would match the initial
        // previous and skip the filter.
        if (n == 0 || colour != previous) {
            previous = colour;
            previousSeen = rgbOf(seenBy.apply(colour));
        }
        bands[n] = previousSeen;
    }
    const QRgb white = qRgb(255, 255, 255);
    uchar* bits = bitmap.bits();
    const qsizetype stride = bitmap.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        int painted = 0;
        if (y < coveredHeight && coveredWidth > 0) {
            // Horizontal bands change per row, so a row is one band's colour; vertical ones change
            // per column, so every covered row is a copy of the band list.
            if (horizontal)
                fillPixels(line, coveredWidth, bands[y]);
            else
                std::memcpy(line, bands.data(), std::size_t(coveredWidth) * sizeof(QRgb));
            painted = coveredWidth;
        }
        if (blankRest && painted < width)
            fillPixels(line + painted, width - painted, white);
    }
}

} // namespace

QImage blankGradientBitmap(QSize requested) {
    QImage bitmap = newGradientBitmap(requested);
    bitmap.fill(Qt::white);
    return bitmap;
}

void paintGradient(QImage& bitmap, QSize controlSize, bool horizontal,
                   const GradientColours& colours, int offset) {
    if (bitmap.isNull() || controlSize.isEmpty())
        return;
    // ARGB32 pixels are QRgb values too and are kept; any other format is converted so the
    // scanline writes fit.
    if (bitmap.format() != QImage::Format_RGB32 && bitmap.format() != QImage::Format_ARGB32)
        bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    paintRows(bitmap, controlSize, horizontal, colours, offset, false, chromwick::VisionFilter());
}

QImage gradientBitmap(QSize requested, QSize controlSize, bool horizontal,
                      const GradientColours& colours, int offset,
                      const chromwick::VisionFilter& seenBy) {
    QImage bitmap = newGradientBitmap(requested);
    // An empty control is passed as QSize(), whose negative sides cover nothing, so the whole
    // bitmap comes out white.
    paintRows(bitmap, controlSize.isEmpty() ? QSize() : controlSize, horizontal, colours, offset,
              true, seenBy);
    return bitmap;
}

namespace {

QByteArray encodedImage(const QImage& image, const char* format) {
    if (image.isNull())
        throw std::runtime_error("There is no gradient image to save.");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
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

} // namespace

QByteArray bmpFileBytes(const QImage& image) {
    return encodedImage(image, "bmp");
}

QByteArray gradientFileBytes(const QImage& image, const QString& path) {
    // Only the ending decides: "a.PNG" gives PNG, "a.jpg" gives BMP bytes.
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return encodedImage(image, "png");
    return bmpFileBytes(image);
}

QString gradientCss(QSize controlSize, bool horizontal, const GradientColours& colours, int offset,
                    bool inOklab) {
    const int bandCount = horizontal ? controlSize.height() : controlSize.width();
    return chromwick::cssLinearGradient(horizontal, bandCount, colours.start, colours.middle,
                                        colours.end, offset, inOklab);
}
