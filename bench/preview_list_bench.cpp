// The preview list with 10,000 entries on the real window (offscreen), each step until the event
// loop has drained: appending one by one, painting, updateExample, the single and block drops,
// the copy text of a full selection and the deletes. Where there is a plain counterpart it is the
// floor, run beside it on the same texts: a string list for the appends and the copy text (its
// join), a vector of strings for the drops (a rotation of the same run) and the deletes (the
// same entries erased); a floor that changes the texts also shows the list again (an update of
// its rows, drained), as its step must. Painting and updateExample have none and print their
// figure alone.
// Medians of interleaved runs, each on a fresh list.
//   preview_list_bench [runs]     default 7
#include "app/controls/colourlistbox.h"
#include "app/controls/rolechecklist.h"
#include "app/frame/mainwindow.h"
#include "app/pages/preview/previewpage.h"
#include "benchsupport.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kCount = 10000;

void selectAll(ColourListBox* list) {
    for (int i = 0; i < list->count(); ++i)
        list->setSelected(i, true);
}

QStringList codes() {
    QStringList texts;
    for (int i = 0; i < kCount; ++i)
        texts.append(QString::asprintf("%06X", (i * 2654435761u) & 0xFFFFFF));
    return texts;
}

struct Case {
    std::vector<double> figure, floor;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(QByteArray(argv[1]).toInt(), 1) : 7;
    MainWindow form;
    form.show();
    form.setActivePageByCode(1);
    PreviewPage* page = form.previewPage();
    ColourListBox* list = page->previewList;
    page->roleList->setChecked(0, false); // no role labels: the drop moves the entry
    const QStringList texts = codes();
    bench::drainEvents();

    std::map<std::string, Case> cases;
    const auto drained = [](auto&& step) {
        return bench::millisecondsOf([&] {
            step();
            bench::drainEvents();
        });
    };
    // A floor that changes the texts: the plain step, then the list shown again.
    const auto shownAgain = [&](auto&& step) {
        return drained([&] {
            step();
            list->viewport()->update();
        });
    };
    for (int run = 0; run < runs; ++run) {
        list->clear();
        page->updateExample();
        bench::drainEvents();

        cases["append one by one"].figure.push_back(drained([&] {
            for (const QString& text : texts)
                page->appendColour(text);
        }));
        cases["append one by one"].floor.push_back(shownAgain([&] {
            QStringList plain;
            for (const QString& text : texts)
                plain.append(text);
        }));
        cases["paint the visible rows"].figure.push_back(
            drained([&] { (void)list->viewport()->grab(); }));
        cases["updateExample"].figure.push_back(drained([&] { page->updateExample(); }));

        std::vector<QString> plain(texts.begin(), texts.end());
        list->setCurrentIndex(5000);
        cases["single drop"].figure.push_back(
            drained([&] { page->onListDrop(list->itemRect(list->topIndex()).center()); }));
        cases["single drop"].floor.push_back(shownAgain(
            [&] { std::rotate(plain.begin(), plain.begin() + 5000, plain.begin() + 5001); }));

        selectAll(list);
        list->setCurrentIndex(kCount - 1);
        QString copied;
        cases["copy text, all selected"].figure.push_back(
            drained([&] { copied = page->multiSelectionText(); }));
        cases["copy text, all selected"].floor.push_back(
            drained([&] { copied = texts.join(QStringLiteral("\r\n")); }));
        cases["block drop, all selected"].figure.push_back(
            drained([&] { page->onListDrop(list->itemRect(list->topIndex()).center()); }));
        cases["block drop, all selected"].floor.push_back(shownAgain(
            [&] { std::rotate(plain.begin(), plain.begin() + kCount - 1, plain.end()); }));

        for (int i = 0; i < kCount; i += 2)
            list->setSelected(i, true);
        list->setCurrentIndex(0);
        cases["delete every other entry"].figure.push_back(
            drained([&] { page->onDeleteSelected(); }));
        cases["delete every other entry"].floor.push_back(shownAgain([&] {
            std::size_t index = 0;
            std::erase_if(plain, [&index](const QString&) { return index++ % 2 == 0; });
        }));
        selectAll(list);
        list->setCurrentIndex(0);
        cases["delete the rest"].figure.push_back(drained([&] { page->onDeleteSelected(); }));
        cases["delete the rest"].floor.push_back(shownAgain([&] { plain.clear(); }));
        if (list->count() != 0)
            qFatal("the list was not emptied");
    }

    std::printf("preview list, %d entries, medians of %d runs\n", kCount, runs);
    for (const auto& [what, figures] : cases) {
        if (figures.floor.empty())
            std::printf("  %-34s %10.3f ms\n", what.c_str(), bench::median(figures.figure));
        else
            bench::printRatio(what.c_str(), bench::median(figures.figure),
                              bench::median(figures.floor), "ms");
    }
    return 0;
}
