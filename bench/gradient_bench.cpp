// Regenerating a 2000 × 2000 gradient as the gradient sheet does it for an image control of that
// size: renderGradient on the real window (offscreen) with the gradient tab shown, a new bitmap
// with its bands, until the event loop has drained and the image is shown again. The floor is
// the least a regeneration can do: a new image of the same size and format, filled once with one
// QImage::fill and shown in the same control. Figure and floor runs alternate; medians of them.
//   gradient_bench [runs]     default 15
#include "app/controls/imagecontrol.h"
#include "app/controls/updown.h"
#include "app/frame/mainwindow.h"
#include "app/pages/preview/gradientimage.h"
#include "app/pages/preview/gradientsheet.h"
#include "app/pages/preview/previewpage.h"
#include "benchsupport.h"

#include <QApplication>
#include <QSlider>
#include <QTabBar>
#include <cstdio>

namespace {

constexpr int kSize = 2000;

struct Runs {
    std::vector<double> figure, floor;
};

// The floor: a new image, one fill, as the sheet allocates a new bitmap every time.
QImage filledImage() {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(QByteArray(argv[1]).toInt(), 1) : 15;

    MainWindow form;
    form.show();
    form.setActivePageByCode(1);
    PreviewPage* page = form.previewPage();
    for (const char* code : {"FF0000", "00FF00", "0000FF"})
        page->appendColour(code);
    page->sheetTabs->setCurrentIndex(1);
    page->onSheetTabClicked();
    GradientSheet* sheet = page->gradientPage;
    sheet->widthUpDown->setPosition(kSize);
    sheet->heightUpDown->setPosition(kSize);
    sheet->gradientView->resize(kSize, kSize);
    sheet->offsetSlider->setValue(2); // runs renderGradient: warm
    bench::drainEvents();

    const GradientColours colours{0x0000FF, 0x00FF00, 0xFF0000};
    const QSize size(kSize, kSize);
    Runs window, horizontal, vertical;
    QImage kept = filledImage(); // what the control holds between two paintings
    for (int run = 0; run < runs; ++run) {
        window.figure.push_back(bench::millisecondsOf([&] {
            sheet->renderGradient();
            bench::drainEvents();
        }));
        window.floor.push_back(bench::millisecondsOf([&] {
            sheet->gradientView->setPicture(filledImage());
            bench::drainEvents();
        }));
        for (Runs* runsOf : {&horizontal, &vertical}) {
            runsOf->figure.push_back(bench::millisecondsOf(
                [&] { kept = gradientBitmap(size, size, runsOf == &horizontal, colours, 2); }));
            runsOf->floor.push_back(bench::millisecondsOf([&] { kept = filledImage(); }));
        }
    }

    std::printf("gradient %d x %d, medians of %d interleaved runs\n", kSize, kSize, runs);
    bench::printRatio("renderGradient, drained (horizontal)", bench::median(window.figure),
                      bench::median(window.floor), "ms", 1.3);
    // The painting alone, without the window: the bitmap the sheet makes, each way.
    bench::printRatio("new bitmap, horizontal bands", bench::median(horizontal.figure),
                      bench::median(horizontal.floor), "ms", 1.3);
    bench::printRatio("new bitmap, vertical bands", bench::median(vertical.figure),
                      bench::median(vertical.floor), "ms", 1.3);
    return 0;
}
