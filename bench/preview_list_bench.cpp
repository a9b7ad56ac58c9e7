// The preview list with 10,000 entries on the real window (offscreen): painting, the single and
// block drops, deleting a full selection and the copy text of a full selection; and one
// regeneration of a 2000 × 2000 gradient through the gradient sheet.
#include "app/controls/colourlistbox.h"
#include "app/controls/imagecontrol.h"
#include "app/controls/rolechecklist.h"
#include "app/controls/updown.h"
#include "app/frame/tform1.h"
#include "app/pages/preview/gradientsheet.h"
#include "app/pages/preview/previewpage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

double millisecondsOf(const auto& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void selectAll(ColourListBox* list) {
    for (int i = 0; i < list->count(); ++i)
        list->setSelected(i, true);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int count = 10000;
    TForm1 form;
    form.show();
    form.setActivePageByCode(1);
    PreviewPage* page = form.TabSheet2;
    ColourListBox* list = page->ColorBox1;

    const double appendMs = millisecondsOf([&] {
        for (int i = 0; i < count; ++i)
            page->appendColour(QString::asprintf("%06X", (i * 2654435761u) & 0xFFFFFF));
    });
    const double paintMs = millisecondsOf([&] { (void)list->viewport()->grab(); });
    const double updateMs = millisecondsOf([&] { page->UpdateExample(); });

    page->CheckListBox1->setChecked(0, false); // no role labels: the drop moves the entry
    page->UpdateExample();
    list->setCurrentIndex(5000);
    const double singleDropMs = millisecondsOf([&] {
        const QRect last = list->itemRect(list->topIndex());
        page->ColorBox1DragDrop(last.center());
    });

    selectAll(list);
    list->setCurrentIndex(count - 1);
    const double copyMs = millisecondsOf([&] { (void)page->GetMultiSelectList(); });
    const double blockDropMs =
        millisecondsOf([&] { page->ColorBox1DragDrop(list->itemRect(list->topIndex()).center()); });

    for (int i = 0; i < count; i += 2)
        list->setSelected(i, true);
    list->setCurrentIndex(0);
    const double halfDeleteMs = millisecondsOf([&] { page->DeleteSelected1Click(); });
    selectAll(list);
    list->setCurrentIndex(0);
    const double fullDeleteMs = millisecondsOf([&] { page->DeleteSelected1Click(); });

    GradientSheet* sheet = page->gradientPage;
    sheet->UpDown1->setPosition(2000);
    sheet->UpDown2->setPosition(2000);
    sheet->ImageGrad->resize(2000, 2000);
    const double gradientMs = millisecondsOf([&] { sheet->ViewGradient(); });

    std::printf("preview list, %d entries\n", count);
    std::printf("  append one by one:        %8.3f ms\n", appendMs);
    std::printf("  paint the visible rows:   %8.3f ms\n", paintMs);
    std::printf("  UpdateExample:            %8.3f ms\n", updateMs);
    std::printf("  single drop:              %8.3f ms\n", singleDropMs);
    std::printf("  copy text, all selected:  %8.3f ms\n", copyMs);
    std::printf("  block drop, all selected: %8.3f ms\n", blockDropMs);
    std::printf("  delete every other entry: %8.3f ms\n", halfDeleteMs);
    std::printf("  delete the rest:          %8.3f ms (%d left)\n", fullDeleteMs, list->count());
    std::printf("gradient sheet, ViewGradient 2000 x 2000: %8.3f ms\n", gradientMs);
    return 0;
}
