// Pictures for the Wayland session test, in which every pixel tells its output and its place:
//   wayland_pattern write FILE WIDTH HEIGHT OUTPUT
//       a PNG of one output's background (OUTPUT 1 or 2)
//   wayland_pattern desktop FILE W1xH1 W2xH2
//       a PNG of both outputs' backgrounds side by side from the top left corner, black below
//       the smaller: one picture spanning a desktop whose layout is in pixels (GNOME's)
//   wayland_pattern check FILE OUTPUT LEFT TOP RIGHT BOTTOM
//       reads that rectangle of a screenshot: every pixel must come from OUTPUT's background at
//       one and the same offset (one screen pixel per picture pixel). Prints "offset DX DY",
//       the background's pixel at the rectangle's top left minus its place; exit 0 when so,
//       1 when not (with the first pixel that differs), 2 on a usage or file error.
//   wayland_pattern size FILE
//       prints the picture's size as "WxH"
//   wayland_pattern same FILE1 FILE2
//       whether two pictures have the same size and the same colour in every pixel: prints
//       "same W x H", or the size or the first pixel that differs and how many do (exit 1).
#include <QCoreApplication>
#include <QImage>
#include <algorithm>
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

QImage outputPattern(QSize size, int output) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, patternPixel(output, x, y));
    return picture;
}

bool validSize(QSize size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= 2048 && size.height() <= 2048;
}

int write(const QStringList& args) {
    const QSize size(args.value(1).toInt(), args.value(2).toInt());
    const int output = args.value(3).toInt();
    if (!validSize(size) || output < 1 || output > 2)
        return 2;
    return outputPattern(size, output).save(args.value(0), "PNG") ? 0 : 2;
}

QSize sizeOf(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

int writeDesktop(const QStringList& args) {
    const QSize first = sizeOf(args.value(1));
    const QSize second = sizeOf(args.value(2));
    if (!validSize(first) || !validSize(second))
        return 2;
    QImage picture(first.width() + second.width(), std::max(first.height(), second.height()),
                   QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            picture.setPixel(x, y, patternPixel(1, x, y));
    for (int y = 0; y < second.height(); ++y)
        for (int x = 0; x < second.width(); ++x)
            picture.setPixel(first.width() + x, y, patternPixel(2, x, y));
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

int same(const QStringList& args) {
    const QImage first = QImage(args.value(0)).convertToFormat(QImage::Format_RGB32);
    const QImage second = QImage(args.value(1)).convertToFormat(QImage::Format_RGB32);
    if (first.isNull() || second.isNull()) {
        std::fprintf(stderr, "no picture\n");
        return 2;
    }
    if (first.size() != second.size()) {
        std::printf("sizes differ: %d x %d and %d x %d\n", first.width(), first.height(),
                    second.width(), second.height());
        return 1;
    }
    qint64 differing = 0;
    QPoint firstDifference;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if ((first.pixel(x, y) & 0xFFFFFF) != (second.pixel(x, y) & 0xFFFFFF) &&
                differing++ == 0)
                firstDifference = QPoint(x, y);
    if (differing > 0) {
        std::printf("%lld of %lld pixels differ, the first at (%d, %d): #%06X and #%06X\n",
                    differing, qint64(first.width()) * first.height(), firstDifference.x(),
                    firstDifference.y(), first.pixel(firstDifference) & 0xFFFFFF,
                    second.pixel(firstDifference) & 0xFFFFFF);
        return 1;
    }
    std::printf("same %d x %d\n", first.width(), first.height());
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
    if (command == QLatin1String("desktop") && args.size() == 3)
        return writeDesktop(args);
    if (command == QLatin1String("check") && args.size() == 6)
        return check(args);
    if (command == QLatin1String("same") && args.size() == 2)
        return same(args);
    if (command == QLatin1String("size") && args.size() == 1) {
        const QImage picture(args[0]);
        if (picture.isNull())
            return 2;
        std::printf("%dx%d\n", picture.width(), picture.height());
        return 0;
    }
    std::fprintf(stderr,
                 "usage: wayland_pattern write FILE W H OUTPUT | desktop FILE W1xH1 W2xH2 | "
                 "check FILE OUTPUT L T R B | "
                 "size FILE | same FILE1 FILE2\n");
    return 2;
}
