// The pointer moving over a 7680 × 4320 screenshot on the real window (offscreen), Other Colours
// page active: each move goes in through the window as the platform hands it over, and the event
// loop is drained after it, so the repaint of strip cell 0 with the new code is counted. The
// floor is the same window repainting that one cell with no move (an update of its rectangle,
// drained). Moves follow a hand: neighbouring points, one to three pixels apart. Figure and floor
// runs alternate; medians of them.
//   hover_bench [runs]     default 9
#include "app/controls/stringgrid.h"
#include "app/frame/mainwindow.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/othercolours/screenpicker.h"
#include "app/pages/othercolours/screenshotimage.h"
#include "benchsupport.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <cstdio>

namespace {

constexpr int kWidth = 7680;
constexpr int kHeight = 4320;
constexpr int kMovesPerRun = 400;

QImage stripedPicture() {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < kWidth; ++x)
            line[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    return picture;
}

// Points of the window inside `area`, each one to three pixels from the one before, turning
// back at the edges.
std::vector<QPoint> handPath(const QRect& area, int count) {
    std::vector<QPoint> path;
    QPoint at = area.center();
    QPoint step(2, 1);
    for (int i = 0; i < count; ++i) {
        if (i % 37 == 0)
            step = QPoint(1 + i % 3, (i / 37) % 3 - 1);
        QPoint next = at + step;
        if (!area.contains(next)) {
            step = -step;
            next = at + step;
        }
        at = next;
        path.push_back(at);
    }
    return path;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(QByteArray(argv[1]).toInt(), 1) : 9;
    MainWindow form;
    form.show();
    form.setActivePageByCode(2);
    ScreenPicker* picker = form.otherColoursTab->picker;
    picker->screenshotImage->setPicture(stripedPicture());
    picker->screenshotImage->show();
    bench::drainEvents();
    QWindow* window = form.windowHandle();
    StringGrid* strip = form.otherColoursTab->suggestionStrip;
    QWidget* viewport = picker->screenshotScroll->viewport();
    // The part of the picture the scroll box shows, in the window's coordinates.
    const QRect shown(viewport->mapTo(&form, QPoint(0, 0)), viewport->size());
    const std::vector<QPoint> path = handPath(shown.adjusted(2, 2, -2, -2), kMovesPerRun);
    const QRect cell = strip->CellRect(0, 0);
    QTest::mouseMove(window, path.back()); // enter the picture once
    bench::drainEvents();

    std::vector<double> moves, repaints;
    for (int run = 0; run < runs; ++run) {
        moves.push_back(bench::millisecondsOf([&] {
                            for (const QPoint& p : path) {
                                QTest::mouseMove(window, p);
                                bench::drainEvents();
                            }
                        }) *
                        1000 / kMovesPerRun);
        repaints.push_back(bench::millisecondsOf([&] {
                               for (int i = 0; i < kMovesPerRun; ++i) {
                                   strip->viewport()->update(cell);
                                   bench::drainEvents();
                               }
                           }) *
                           1000 / kMovesPerRun);
    }

    std::printf("hover on a %d x %d screenshot, %d moves a run, medians of %d runs\n", kWidth,
                kHeight, kMovesPerRun, runs);
    bench::printRatio("mouse move, drained", bench::median(moves), bench::median(repaints), "us");
    std::printf("  (floor: one strip cell repainted; cell 0 now %s)\n",
                qPrintable(strip->cell(0, 0)));
    return 0;
}
