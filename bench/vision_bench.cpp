// Switching the Preview page to another colour vision, as the user does it (the vision button's
// menu), until the event loop has drained and the page is painted again, against the repaint of
// the same view with normal vision:
// - on the mock page (four colours): the whole page repainted;
// - on the gradient sheet (2000 × 2000): the page's own redraw with normal vision, updateExample,
//   which makes the gradient anew and repaints the list (a switch changes both). For comparison,
//   renderGradient alone, without the list.
// Switching back to normal vision is shown as well. The runs alternate; medians of them.
//   vision_bench [runs]     default 15
#include "app/controls/imagecontrol.h"
#include "app/controls/rolechecklist.h"
#include "app/controls/updown.h"
#include "app/frame/mainwindow.h"
#include "app/pages/preview/gradientsheet.h"
#include "app/pages/preview/previewpage.h"
#include "app/pages/preview/visionbutton.h"
#include "benchsupport.h"

#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <cstdio>
#include <functional>

namespace {

constexpr int kSize = 2000;

struct Runs {
    std::vector<double> switched, backToNormal, normalRepaint, other;
};

void pick(PreviewPage* page, std::size_t kind) {
    page->visionButton->kindActions[kind]->trigger();
}

double drained(const std::function<void()>& work) {
    return bench::millisecondsOf([&] {
        work();
        bench::drainEvents();
    });
}

// Alternates between the simulated visions so that every switch changes what is shown.
Runs measure(PreviewPage* page, int runs, const std::function<void()>& normalRepaint,
             const std::function<void()>& other) {
    Runs measured;
    for (int run = 0; run < runs; ++run) {
        measured.normalRepaint.push_back(drained(normalRepaint));
        measured.other.push_back(drained(other));
        const std::size_t kind = 1 + std::size_t(run % 3); // protan, deutan, tritan
        measured.switched.push_back(drained([&] { pick(page, kind); }));
        measured.backToNormal.push_back(drained([&] { pick(page, 0); }));
    }
    return measured;
}

void print(const char* view, const char* other, const Runs& runs) {
    const double floor = bench::median(runs.normalRepaint);
    std::printf("%s\n", view);
    bench::printRatio("switched", bench::median(runs.switched), floor, "ms", 1.3);
    bench::printRatio("back to normal vision", bench::median(runs.backToNormal), floor, "ms", 1.3);
    bench::printRatio(other, bench::median(runs.switched), bench::median(runs.other), "ms");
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
    for (const char* code : {"336699", "FFFFCC", "993333", "66CC99"})
        page->appendColour(code);
    for (int role = 0; role < 4; ++role)
        page->roleList->setChecked(role, true);
    page->updateExample();
    bench::drainEvents();
    const Runs mockPage = measure(
        page, runs, [page] { page->update(); }, [page] { page->updateExample(); });

    page->sheetTabs->setCurrentIndex(1);
    page->onSheetTabClicked();
    GradientSheet* sheet = page->gradientPage;
    sheet->widthUpDown->setPosition(kSize);
    sheet->heightUpDown->setPosition(kSize);
    sheet->onApplySize(); // the image control and its bitmap 2000 × 2000
    bench::drainEvents();
    const Runs gradient = measure(
        page, runs, [page] { page->updateExample(); }, [sheet] { sheet->renderGradient(); });

    std::printf("switching the vision, medians of %d interleaved runs\n", runs);
    print("mock page, against the page repainted", "switched, against updateExample (no change)",
          mockPage);
    print("gradient 2000 x 2000, against updateExample", "switched, against renderGradient alone",
          gradient);
    return 0;
}
