#pragma once
// The gradient written straight into an image's scanlines, and the image as a BMP file.
#include "app/pages/preview/gradientinputs.h"
#include "colour/vision.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// A new blank bitmap of the requested size, 1 pixel in a direction whose size is 0 or less.
QImage blankGradientBitmap(QSize requested);

// Bands laid out for an image control of `controlSize` (each side at least 1), painted into
// `bitmap`: clipped where the bitmap is smaller, untouched beyond the control where it is larger.
void paintGradient(QImage& bitmap, QSize controlSize, bool horizontal,
                   const GradientColours& colours, int offset);

// A new bitmap of the requested size (as blankGradientBitmap) with the bands of paintGradient in
// it: the same pixels, each written once. `seenBy` shows each band as a reader with that vision
// sees it; the white beyond the bands stays white.
QImage gradientBitmap(QSize requested, QSize controlSize, bool horizontal,
                      const GradientColours& colours, int offset,
                      const chromwick::VisionFilter& seenBy = chromwick::VisionFilter());

// A Windows bitmap file, 24 bits per pixel at 96 dpi. Throws std::runtime_error for a null image.
QByteArray bmpFileBytes(const QImage& image);
// The bytes a gradient is saved as under `path`: PNG for a ".png" name (any letter case), else the
// bitmap file of bmpFileBytes, whatever the extension.
QByteArray gradientFileBytes(const QImage& image, const QString& path);

// The gradient laid out for an image control of `controlSize` as CSS linear-gradient(): its bands
// in sRGB, or with inOklab the same stops interpolated in OKLab.
QString gradientCss(QSize controlSize, bool horizontal, const GradientColours& colours, int offset,
                    bool inOklab);
