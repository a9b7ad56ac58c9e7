#pragma once
// What the benchmarks share: the median of interleaved runs, this process's memory, running
// the event loop until nothing is left to do, and the line that sets a figure beside its floor.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

inline double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A field of /proc/self/status in MiB ("VmHWM:" the peak resident size, "VmRSS:" the present).
inline double statusMiB(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/status");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toDouble() /
                   1024.0;
    qFatal("no %s in /proc/self/status", field);
}
inline double peakMiB() {
    return statusMiB("VmHWM:");
}
inline double residentMiB() {
    return statusMiB("VmRSS:");
}
// Starts a new peak from the present resident size.
inline void resetPeak() {
    QFile refs("/proc/self/clear_refs");
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        qFatal("cannot reset the peak resident size");
}

// Runs the event loop until it has nothing left: posted events, window system events and due
// timers, including whatever they post in turn.
inline void drainEvents() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    do {
        QCoreApplication::sendPostedEvents();
    } while (dispatcher->processEvents(QEventLoop::AllEvents));
}

// Milliseconds of one run of `work`.
template <typename Work> double millisecondsOf(Work&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// "  what:  figure unit, floor  floor unit, ratio r (goal g)"
inline void printRatio(const char* what, double figure, double floor, const char* unit,
                       double goal = 0) {
    std::printf("  %-34s %10.3f %s   floor %10.3f %s   ratio %5.2f", what, figure, unit, floor,
                unit, floor > 0 ? figure / floor : 0.0);
    if (goal > 0)
        std::printf("  (goal <= %.2f)", goal);
    std::printf("\n");
}

} // namespace bench
