// The pointer over a 7680 × 4320 screenshot: the pixel read alone, and a whole mouse move
// on the real window (read, web code, strip cell 0). Nothing may touch the whole picture.
#include "app/controls/stringgrid.h"
#include "app/frame/tform1.h"
#include "app/pages/othercolours/colourcheck.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/othercolours/screenpicker.h"
#include "app/pages/othercolours/screenshotimage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <cstdio>
#include <random>

namespace {

constexpr int kWidth = 7680;
constexpr int kHeight = 4320;

QImage stripedPicture() {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < kWidth; ++x)
            line[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    return picture;
}

std::vector<QPointF> pointerPath(int count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1);
    std::vector<QPointF> path(count);
    for (QPointF& p : path)
        p = QPointF(x(random), y(random));
    return path;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm1 form;
    ScreenPicker* picker = form.TabSheet3->picker;
    ScreenshotImage* image = picker->Image1;
    image->setPicture(stripedPicture());
    image->show();

    const std::vector<QPointF> reads = pointerPath(5'000'000);
    QElapsedTimer timer;
    timer.start();
    quint32 sum = 0;
    for (const QPointF& p : reads)
        sum += image->colourAt(p);
    const double readNs = double(timer.nsecsElapsed()) / reads.size();

    const std::vector<QPointF> moves = pointerPath(200'000);
    timer.restart();
    for (const QPointF& p : moves) {
        QMouseEvent move(QEvent::MouseMove, p, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(image, &move);
    }
    const double moveUs = double(timer.nsecsElapsed()) / 1e3 / moves.size();

    std::printf("hover on a %d x %d screenshot (device ratio %.2f)\n", kWidth, kHeight,
                image->devicePixelRatioF());
    std::printf("  pixel read:       %8.1f ns per read   (checksum %08x)\n", readNs, sum);
    std::printf("  whole mouse move: %8.2f us per move   (cell 0 now %s)\n", moveUs,
                qPrintable(form.TabSheet3->GridChoice->cell(0, 0)));
    return 0;
}
