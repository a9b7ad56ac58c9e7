// Pictures for the Wayland session test, in which every pixel tells its output and its place:
//   wayland_pattern write FILE WIDTH HEIGHT OUTPUT
//       a PNG of one output's background (OUTPUT 1 or 2)
//   wayland_pattern check FILE OUTPUT LEFT TOP RIGHT BOTTOM
//       reads that rectangle of a screenshot: every pixel must come from OUTPUT's background at
//       one and the same offset (one screen pixel per picture pixel). Prints "offset DX DY",
//       the background's pixel at the rectangle's top left minus its place; exit 0 when so,
//       1 when not (with the first pixel that differs), 2 on a usage or file error.
#include <QCoreApplication>
#include <QImage>
#include <cstdio>

namespace {

QRgb patternPixel(int output, int x, int y) {
    return qRgb(x & 0xFF, y & 0xFF,
                ((output - 1) << 7) | ((x >> 8) & 0x7) | (((y >> 8) & 0x7) << 3));
}

struct Place {
    int output;
    int x;
    int y;
};

Place placeOf(QRgb pixel) {
    const int blue = qBlue(pixel);
    return {(blue >> 7) + 1, qRed(pixel) | ((blue & 0x7) << 8),
            qGreen(pixel) | (((blue >> 3) & 0x7) << 8)};
}

int write(const QStringList& args) {
    const int width = args.value(1).toInt();
    const int height = args.value(2).toInt();
    const int output = args.value(3).toInt();
    if (width <= 0 || height <= 0 || width > 2048 || height > 2048 || output < 1 || output > 2)
        return 2;
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, patternPixel(output, x, y));
    return picture.save(args.value(0), "PNG") ? 0 : 2;
}

int check(const QStringList& args) {
    const QImage shot(args.value(0));
    const int output = args.value(1).toInt();
    const QRect area(QPoint(args.value(2).toInt(), args.value(3).toInt()),
                     QPoint(args.value(4).toInt(), args.value(5).toInt()));
    if (shot.isNull() || !shot.rect().contains(area)) {
        std::fprintf(stderr, "no picture, or the rectangle lies outside it\n");
        return 2;
    }
    const Place origin = placeOf(shot.pixel(area.topLeft()));
    const int dx = origin.x - area.left();
    const int dy = origin.y - area.top();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            if (pixel != patternPixel(output, x + dx, y + dy)) {
                const Place place = placeOf(pixel);
                std::printf("at (%d, %d): #%06X (output %d, %d, %d), expected output %d, %d, %d\n",
                            x, y, pixel & 0xFFFFFF, place.output, place.x, place.y, output, x + dx,
                            y + dy);
                return 1;
            }
        }
    }
    std::printf("offset %d %d\n", dx, dy);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (!args.isEmpty())
        args.removeFirst();
    if (command == QLatin1String("write") && args.size() == 4)
        return write(args);
    if (command == QLatin1String("check") && args.size() == 6)
        return check(args);
    std::fprintf(stderr,
                 "usage: wayland_pattern write FILE W H OUTPUT | check FILE OUTPUT L T R B\n");
    return 2;
}
