// Loading a preview list of N entries on the real window (offscreen), until the event loop has
// drained: the kept list of the settings file handed over at start-up, and a ".colours" file
// opened with Open. The floor is the least a load can do: read the same file into a QStringList
// (readLineText of the same bytes) and show the page again (updateExample, drained), which every
// change of the list does.
// Each measured load runs in a child process of its own, on a window already shown and drained,
// so that its time and its memory (the growth of the peak and of the present resident size over
// the window's) are its own. Also the whole start with the kept list, until the window answers,
// against the same start with no list (a settings file of 12 lines).
// Medians of runs that take the cases in turn.
//   list_load_bench [runs] [entries...]     default 7 runs of 10, 10000 and 1000000 entries
#include "app/controls/colourlistbox.h"
#include "app/frame/formsettings.h"
#include "app/frame/mainwindow.h"
#include "app/frame/uiseam.h"
#include "app/pages/preview/previewpage.h"
#include "benchsupport.h"
#include "store/fileaccess.h"
#include "store/linetext.h"
#include "store/settingsfile.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

namespace {

const QString kColourFile = "list.colours";
const QString kKeptFolder = "kept";     // a settings file with the list
const QString kNoListFolder = "nolist"; // a settings file of 12 lines and no list
const QString kEmptyFolder = "empty";   // no settings file: the window of the measured loads

// Answers the Open dialog with the colour file; nothing else is asked.
class OpenSeam : public UiSeam {
public:
    explicit OpenSeam(QString path) : m_path(std::move(path)) {}
    void messageBox(QWidget*, BoxKind, const QString&, const QString& text) override {
        qFatal("unexpected box: %s", qPrintable(text));
    }
    bool messageBoxWithAction(QWidget*, BoxKind, const QString&, const QString& text,
                              const QString&) override {
        qFatal("unexpected box: %s", qPrintable(text));
    }
    QString openFileName(QWidget*, const QString&, const QString&, QString*) override {
        return m_path;
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&,
                         QString*) override {
        return {};
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return {}; }
    std::optional<QColor> chooseColour(QWidget*, const QColor&) override { return {}; }

private:
    QString m_path;
};

void writeFiles(const QString& folder, int entries) {
    chromwick::Settings settings;
    settings.saveColours = true;
    settings.activePage = 1; // the page the loads run on: no page switch
    settings.colours.reserve(entries);
    for (int i = 0; i < entries; ++i)
        settings.colours.append(QString::asprintf("%06X", (i * 2654435761u) & 0xFFFFFF));
    for (const QString& name : {kKeptFolder, kNoListFolder, kEmptyFolder})
        QDir(folder).mkpath(name);
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    };
    write(folder + "/" + kKeptFolder + "/" + chromwick::kSettingsFileName,
          chromwick::writeLineText(chromwick::writeSettingsLines(settings)));
    write(folder + "/" + kColourFile, chromwick::writeLineText(settings.colours));
    settings.saveColours = false; // the 12 lines alone
    write(folder + "/" + kNoListFolder + "/" + chromwick::kSettingsFileName,
          chromwick::writeLineText(chromwick::writeSettingsLines(settings)));
}

// One measured load: "settings", "open" or "floor". Prints milliseconds, the peak's growth and
// the present size's growth in MiB.
int runOneLoad(int argc, char** argv, const QString& which, const QString& folder) {
    QApplication app(argc, argv);
    const QString colourPath = folder + "/" + kColourFile;
    OpenSeam seam(colourPath);
    MainWindow form(&seam);
    form.programFolder = folder + "/" + kEmptyFolder;
    form.show();
    form.setActivePageByCode(1);
    PreviewPage* page = form.previewPage();
    bench::drainEvents();

    QStringList floorLines; // kept until the memory is read, as the list keeps its entries
    const double base = bench::residentMiB();
    bench::resetPeak();
    double milliseconds = 0;
    if (which == "settings") {
        // What the window does with the settings file at its first show.
        const QString path = folder + "/" + kKeptFolder + "/" + chromwick::kSettingsFileName;
        milliseconds = bench::millisecondsOf([&] {
            chromwick::TextList lines = chromwick::readLineTexts(chromwick::readFileBytes(path));
            FormSettingsTarget target(*form.safeColoursTab, *page, form, form.savedTitle);
            chromwick::applySettingsLines(std::move(lines), target);
            form.updateExample();
            bench::drainEvents();
        });
    } else if (which == "open") {
        milliseconds = bench::millisecondsOf([&] {
            page->onOpenList();
            bench::drainEvents();
        });
    } else {
        milliseconds = bench::millisecondsOf([&] {
            floorLines = chromwick::readLineText(chromwick::readFileBytes(colourPath));
            page->updateExample();
            bench::drainEvents();
        });
    }
    if (which != "floor" && page->previewList->count() == 0)
        qFatal("nothing was loaded");
    std::printf("%.4f %.4f %.4f\n", milliseconds, bench::peakMiB() - base,
                bench::residentMiB() - base);
    return 0;
}

// One whole start with the settings file of `programFolder`: milliseconds until the event loop
// has drained, the peak resident size until then, and the peak over the run, whose close writes
// the list back.
int runOneStart(int argc, char** argv, const QString& programFolder) {
    QApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    OpenSeam seam({});
    MainWindow form(&seam);
    form.programFolder = programFolder;
    form.show();
    bench::drainEvents();
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    const double startPeak = bench::peakMiB();
    form.close();
    std::printf("%.4f %.4f %.4f\n", milliseconds, startPeak, bench::peakMiB());
    return 0;
}

// What the children print, one entry a run. last: for a load the growth of the present size,
// for a start the peak over the run.
struct Figures {
    std::vector<double> milliseconds, peakMiB, lastMiB;
};

void measure(const QStringList& arguments, Figures& figures) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        qFatal("the measured child failed: %s", child.readAllStandardError().constData());
    double ms = 0, peak = 0, resident = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %lf", &ms, &peak,
                    &resident) != 3)
        qFatal("no figures from the measured child");
    figures.milliseconds.push_back(ms);
    figures.peakMiB.push_back(peak);
    figures.lastMiB.push_back(resident);
}

void printCase(const char* what, const Figures& figure, const Figures& floor, double goal) {
    std::printf(" %s\n", what);
    bench::printRatio("time", bench::median(figure.milliseconds), bench::median(floor.milliseconds),
                      "ms", goal);
    bench::printRatio("peak growth", bench::median(figure.peakMiB), bench::median(floor.peakMiB),
                      "MiB", goal);
    bench::printRatio("resident growth", bench::median(figure.lastMiB),
                      bench::median(floor.lastMiB), "MiB", goal);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && QByteArray(argv[1]) == "--one-load")
        return runOneLoad(argc, argv, QString::fromLatin1(argv[2]),
                          QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && QByteArray(argv[1]) == "--one-start")
        return runOneStart(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(QByteArray(argv[1]).toInt(), 1) : 7;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(QByteArray(argv[i]).toInt());
    if (sizes.empty())
        sizes = {10, 10'000, 1'000'000};

    for (const int entries : sizes) {
        QTemporaryDir folder;
        writeFiles(folder.path(), entries);
        std::map<QString, Figures> figures;
        for (int run = 0; run < runs; ++run) {
            for (const char* which : {"settings", "open", "floor"})
                measure({"--one-load", which, folder.path()}, figures[which]);
            for (const QString& which : {kKeptFolder, kNoListFolder})
                measure({"--one-start", folder.path() + "/" + which}, figures[which]);
        }
        std::printf("preview list of %d entries, medians of %d runs\n", entries, runs);
        printCase("kept list handed over at start-up, drained (floor: read into a QStringList, "
                  "page shown again)",
                  figures["settings"], figures["floor"], 1.3);
        printCase(
            "Open of a .colours file, drained (floor: read into a QStringList, page shown again)",
            figures["open"], figures["floor"], 1.3);
        std::printf(" whole start until the window answers (floor: the start with no list)\n");
        const Figures& kept = figures[kKeptFolder];
        const Figures& noList = figures[kNoListFolder];
        bench::printRatio("time", bench::median(kept.milliseconds),
                          bench::median(noList.milliseconds), "ms");
        bench::printRatio("peak until it answers", bench::median(kept.peakMiB),
                          bench::median(noList.peakMiB), "MiB");
        bench::printRatio("peak over the run", bench::median(kept.lastMiB),
                          bench::median(noList.lastMiB), "MiB");
    }
    return 0;
}
