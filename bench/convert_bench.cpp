// `chromwick convert` of the largest inputs it accepts, against reading the same file into the
// window's list (the floor): the entries packed, as Open reads them, with a selected flag each,
// as the list keeps them. Each run is a process of its own, started from scratch, the real
// program for the figure and this benchmark for the floor; it is timed until it ends, and its
// peak resident size comes from wait4 (this process stays small, so its own size, which a child
// starts from, is a few MiB of both figures).
// Cases:
//   25 MB of empty lines (LF): 25 million entries, each a colour as in the window;
//     to .colours (50 MB with CR LF) and to .css (refused: 704.6 MiB, more than is read back)
//   the largest colour list the program reads: 256 MiB of web codes with CR LF
//     (33,554,432 entries), to .colours (the same 256 MiB)
//   the largest colour list whose CSS is read back: to .css (256 MiB at most)
// Goal: at most 1.5 in time and in peak memory.
//   convert_bench [runs]      default 3 runs, medians; needs some 4 GiB of memory and 1 GiB of
//                             disk in the temporary folder
#include "benchsupport.h"
#include "store/fileaccess.h"
#include "store/palettefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double milliseconds = 0;
    double peakMiB = 0;
    int exitCode = -1;
};

// Runs a program to its end: wall time, peak resident size and exit code.
Run runProcess(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        qFatal("cannot start %s", argv[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        qFatal("cannot wait for %s", argv[0]);
    Run run;
    run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The floor's child: what Open puts into the window's list, and nothing more.
int readIntoList(const QString& path) {
    const std::optional<chromwick::PaletteFormat> format = chromwick::paletteFormatOfName(path);
    chromwick::TextList entries = chromwick::readPaletteFile(path, *format);
    std::vector<char> selected(std::size_t(entries.size()), 0);
    return entries.size() == qsizetype(selected.size()) ? 0 : 1;
}

// Writes `count` lines made by line(i) and `end` after each, in large blocks.
template <typename Line>
void writeLines(const QString& path, qint64 count, const QByteArray& end, Line&& line) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray block;
    for (qint64 i = 0; i < count; ++i) {
        block += line(i);
        block += end;
        if (block.size() >= (1 << 22) || i + 1 == count) {
            if (file.write(block) != block.size())
                qFatal("cannot write %s", qPrintable(path));
            block.clear();
        }
    }
}

QByteArray webCode(qint64 i) {
    return QByteArray::number((i * 2654435761u) & 0xFFFFFF, 16).rightJustified(6, '0').toUpper();
}

// The entries whose CSS stays within the limit: ":root {\n", "  --colour-N: #RRGGBB;\n" each
// (22 bytes and the digits of N), "}\n".
qint64 largestCssList() {
    qint64 size = 10;
    qint64 count = 0;
    for (;;) {
        const qint64 next = size + 22 + QByteArray::number(count + 1).size();
        if (next > chromwick::kMaxReadBytes)
            return count;
        size = next;
        ++count;
    }
}

struct Case {
    const char* what;
    QString input;
    QString output;
    int expectedExit;
};

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--read-into-list")
        return readIntoList(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(QByteArray(argv[1]).toInt(), 1) : 3;
    QTemporaryDir folder;
    const QDir dir(folder.path());
    std::printf("writing the inputs in %s\n", qPrintable(folder.path()));
    std::fflush(stdout);
    writeLines(dir.filePath("empty.colours"), 25'000'000, "\n",
               [](qint64) { return QByteArray(); });
    const qint64 largest = chromwick::kMaxReadBytes / 8;
    writeLines(dir.filePath("largest.colours"), largest, "\r\n", webCode);
    const qint64 cssLargest = largestCssList();
    writeLines(dir.filePath("css-largest.colours"), cssLargest, "\r\n", webCode);

    const std::vector<Case> cases{
        {"25 MB of empty lines to .colours", "empty.colours", "out.colours", 0},
        {"25 MB of empty lines to .css (refused)", "empty.colours", "out.css", 1},
        {"256 MiB of web codes (33,554,432) to .colours", "largest.colours", "out.colours", 0},
        {"the largest list whose CSS is read back to .css", "css-largest.colours", "out.css", 0},
    };
    const std::string program = CHROMWICK_PROGRAM;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    std::printf("chromwick convert against reading the file into the window's list, medians of %d "
                "runs (largest CSS list: %lld entries)\n",
                runs, cssLargest);
    for (const Case& c : cases) {
        std::vector<double> time, memory, floorTime, floorMemory;
        const std::string input = dir.filePath(c.input).toStdString();
        const std::string output = dir.filePath(c.output).toStdString();
        for (int run = 0; run < runs; ++run) {
            QFile::remove(QString::fromStdString(output));
            const Run convert = runProcess({program, "convert", input, output});
            if (convert.exitCode != c.expectedExit)
                qFatal("%s: exit %d", c.what, convert.exitCode);
            const Run floor = runProcess({self, "--read-into-list", input});
            if (floor.exitCode != 0)
                qFatal("%s: the floor failed", c.what);
            time.push_back(convert.milliseconds);
            memory.push_back(convert.peakMiB);
            floorTime.push_back(floor.milliseconds);
            floorMemory.push_back(floor.peakMiB);
        }
        std::printf(" %s\n", c.what);
        bench::printRatio("time", bench::median(time), bench::median(floorTime), "ms", 1.5);
        bench::printRatio("peak memory", bench::median(memory), bench::median(floorMemory), "MiB",
                          1.5);
        std::fflush(stdout);
    }
    return 0;
}
