// Every one of the 16,777,216 sRGB colours, written in every CSS form at the precision that
// form writes and read back, gives the same code. Split over the machine's cores.
#include "colour/cssread.h"
#include "colour/csswrite.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace chromwick;

// Registers CssForm with Qt's metatype system so it can serve as a QTest data column and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(chromwick::CssForm)

namespace {

// All worker threads share this result, so both counters are atomic. firstFailure starts above any
// 24-bit code, so the first failing code always lowers it.
struct CubeResult {
    std::atomic<long> failures{0};
    std::atomic<unsigned> firstFailure{0xFFFFFFFFu};
};

// Checks the packed codes in [from, to). Each code is written in the given form, widened character
// by character into UTF-16, read back, fitted into sRGB and compared with the code it came from. A
// reading that yields no colour also counts as a failure.
void roundTrip(CssForm form, unsigned from, unsigned to, CubeResult& result) {
    char text[kCssTextCapacity];
    char16_t wide[kCssTextCapacity];
    for (unsigned rgb = from; rgb < to; ++rgb) {
        // Unpacks the 24-bit code: 0x336699 gives red 0x33, green 0x66 and blue 0x99.
        const ColorValue code = makeColor(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
        const int length = writeCssForm(cssColourOf(code), form, text);
        std::copy(text, text + length, wide);
        const CssReading back = readCssColour(QStringView(wide, length));
        if (!back.colour || colourValueOfSrgb(fitIntoSrgb(*back.colour).rgb) != code) {
            ++result.failures;
            unsigned first = result.firstFailure.load();
            // Keeps the lowest failing code across threads. A failed exchange reloads first, and
            // the loop stops once the stored value is already at or below rgb or the exchange
            // succeeds.
            while (rgb < first && !result.firstFailure.compare_exchange_weak(first, rgb)) {
            }
        }
    }
}

} // namespace

class TestCssCube : public QObject {
    Q_OBJECT
private slots:
    void everyColourComesBack_data();
    void everyColourComesBack();
};

void TestCssCube::everyColourComesBack_data() {
    QTest::addColumn<CssForm>("form");
    for (CssForm form : kCssForms)
        QTest::newRow(qPrintable(cssFormName(form))) << form;
}

void TestCssCube::everyColourComesBack() {
    QFETCH(CssForm, form);
    QElapsedTimer timer;
    timer.start();
    constexpr unsigned kColours = 1u << 24;
    // hardware_concurrency may report 0, so the thread count is clamped to between 1 and 16.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    CubeResult result;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        // Each thread takes kColours / threads codes, and the last runs to kColours to pick up the
        // remainder. With 3 threads that is 5,592,405 each, with the last covering 5,592,406.
        // std::ref makes every thread share the one result.
        workers.emplace_back(roundTrip, form, kColours / threads * t,
                             t + 1 == threads ? kColours : kColours / threads * (t + 1),
                             std::ref(result));
    }
    for (std::thread& worker : workers)
        worker.join();
    qInfo("%s: %.1f s on %u threads", qPrintable(cssFormName(form)), timer.elapsed() / 1000.0,
          threads);
    // Read only after every join, so all updates are in.
    const unsigned first = result.firstFailure.load();
    if (result.failures > 0) {
        const ColorValue code =
            makeColor(int(first >> 16), int((first >> 8) & 0xFF), int(first & 0xFF));
        QFAIL(qPrintable(QStringLiteral("%1 colours do not come back, the first #%2 written %3")
                             .arg(result.failures.load())
                             .arg(webCodeOf(code), cssText(cssColourOf(code), form))));
    }
}

QTEST_GUILESS_MAIN(TestCssCube)
#include "tst_csscube.moc"
