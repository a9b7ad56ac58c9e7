// Start-up with a long kept preview list: the time from creating the window until its event
// loop has drained (the window answers the user), the peak memory of the process until then,
// and its peak over the whole run (the close writes the list back). Each case runs in a child
// process of its own so that its peaks are its own; the floor is the same start with a settings
// file of 12 lines and no list.
//   startup_list_bench [entries]     default 1,000,000
#include "app/frame/tform1.h"
#include "store/linetext.h"
#include "store/settingsfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Figures {
    double milliseconds = 0;
    double startPeakMiB = 0;
    double runPeakMiB = 0;
};

// The peak resident size of this process image (getrusage would count the parent's peak from
// before the exec).
double peakMiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/status");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    qFatal("no VmHWM in /proc/self/status");
}
void writeSettingsFile(const QString& folder, int entries) {
    chromwick::Settings settings;
    settings.saveColours = true;
    settings.colours.reserve(entries);
    for (int i = 0; i < entries; ++i)
        settings.colours.append(QString::asprintf("%06X", (i * 2654435761u) & 0xFFFFFF));
    QFile file(folder + "/" + chromwick::kSettingsFileName);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the settings file");
    file.write(chromwick::writeLineText(chromwick::writeSettingsLines(settings)));
}

// The child: one start, measured.
int runOneStart(int argc, char** argv, const QString& folder) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    TForm1 form;
    form.programFolder = folder;
    form.show();
    double milliseconds = 0;
    double startPeak = 0;
    // Posted last: it runs once everything the start posted before it has been handled.
    QMetaObject::invokeMethod(
        &app,
        [&] {
            milliseconds = double(timer.nsecsElapsed()) / 1e6;
            startPeak = peakMiB();
            app.quit();
        },
        Qt::QueuedConnection);
    app.exec();
    form.close();
    std::printf("%.3f %.3f %.3f\n", milliseconds, startPeak, peakMiB());
    return 0;
}

Figures measureStart(const QString& program, int entries) {
    QTemporaryDir folder;
    writeSettingsFile(folder.path(), entries);
    QProcess child;
    child.start(program, {"--one-start", folder.path()});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        qFatal("the measured start failed");
    Figures figures;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %lf", &figures.milliseconds,
                    &figures.startPeakMiB, &figures.runPeakMiB) != 3)
        qFatal("no figures from the measured start");
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--one-start")
        return runOneStart(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? QByteArray(argv[1]).toInt() : 1'000'000;
    const QString program = QCoreApplication::applicationFilePath();
    const Figures floor = measureStart(program, 0);
    const Figures list = measureStart(program, entries);
    const double fileBytesPerEntry = 8; // six digits and CR LF
    std::printf("start-up with a kept list of %d entries (floor: no list)\n", entries);
    std::printf("  to a responsive window: %9.1f ms, floor %7.1f ms, ratio %6.1f\n",
                list.milliseconds, floor.milliseconds, list.milliseconds / floor.milliseconds);
    const auto memory = [&](const char* what, double listMiB, double floorMiB) {
        std::printf("  %-22s %9.1f MiB, floor %7.1f MiB, ratio %6.1f, %.1f bytes per entry "
                    "above the floor (%.0f in the file)\n",
                    what, listMiB, floorMiB, listMiB / floorMiB,
                    (listMiB - floorMiB) * 1024 * 1024 / entries, fileBytesPerEntry);
    };
    memory("peak until responsive:", list.startPeakMiB, floor.startPeakMiB);
    memory("peak over the run:", list.runPeakMiB, floor.runPeakMiB);
    return 0;
}
