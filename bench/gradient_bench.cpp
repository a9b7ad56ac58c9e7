// Time to paint a 2000 × 2000 gradient row by row, against one plain fill of the same image.
#include "colour/gradient.h"

#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstdio>

using namespace chromwick;

namespace {

QRgb toRgb(ColorValue c) {
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

double millisecondsOf(const auto& work, int repeats) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        work();
    return double(timer.nsecsElapsed()) / 1e6 / repeats;
}

} // namespace

int main() {
    constexpr int size = 2000;
    constexpr int repeats = 20;
    QImage image(size, size, QImage::Format_RGB32);
    const ColorValue start = 0x0000FF, middle = 0x00FF00, end = 0xFF0000;

    const double gradientMs = millisecondsOf(
        [&] {
            for (int y = 0; y < size; ++y) {
                const QRgb pixel = toRgb(gradientBandColour(y, size, start, middle, end, 2));
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                std::fill(line, line + size, pixel);
            }
        },
        repeats);
    const double fillMs = millisecondsOf([&] { image.fill(toRgb(middle)); }, repeats);

    std::printf("gradient %dx%d, row by row: %.3f ms\n", size, size, gradientMs);
    std::printf("plain fill %dx%d:           %.3f ms\n", size, size, fillMs);
    return 0;
}
