// Every pair of colours whose contrast lies within a billionth of a WCAG threshold (3, 4.5 and
// 7), found among all 2^24 x 2^24 pairs, reads and grades as its true ratio: the figure shown
// with one and two decimals is the true ratio cut, and a level is met exactly when the true
// ratio reaches it. A cut that adds any allowance before truncating fails here: real pairs lie
// a hundred-billionth under each threshold.
#include "colour/contrast.h"
#include "colour/contrasttext.h"

#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace chromwick;

namespace {

constexpr std::uint32_t kColours = 1u << 24;

ColorValue colourOf(std::uint32_t rgb) {
    return makeColor(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

// The search's own luminance, in doubles: good to about 1e-16, far inside the window.
class QuickLuminance {
public:
    QuickLuminance() {
        for (int v = 0; v < 256; ++v) {
            const double c = v / 255.0;
            const double linear = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            m_red[v] = 0.2126 * linear;
            m_green[v] = 0.7152 * linear;
            m_blue[v] = 0.0722 * linear;
        }
    }
    double operator()(std::uint32_t rgb) const {
        return m_red[rgb >> 16] + m_green[(rgb >> 8) & 0xFF] + m_blue[rgb & 0xFF];
    }

private:
    std::array<double, 256> m_red{}, m_green{}, m_blue{};
};

// The reference: the WCAG formulas in long double, pow included, independent of the
// program's bracketing on integers; good to about 1e-18.
long double referenceLuminance(std::uint32_t rgb) {
    const auto linear = [](int v) {
        const long double c = v / 255.0L;
        return c <= 0.04045L ? c / 12.92L : std::pow((c + 0.055L) / 1.055L, 2.4L);
    };
    return 0.2126L * linear(int(rgb >> 16)) + 0.7152L * linear(int((rgb >> 8) & 0xFF)) +
           0.0722L * linear(int(rgb & 0xFF));
}

long double referenceRatio(std::uint32_t a, std::uint32_t b) {
    const long double la = referenceLuminance(a);
    const long double lb = referenceLuminance(b);
    return (std::max(la, lb) + 0.05L) / (std::min(la, lb) + 0.05L);
}

// Every colour, in the order of its luminance: a counting sort into 2^22 buckets, then each
// bucket (a few colours) sorted.
std::vector<std::uint32_t> coloursByLuminance(const QuickLuminance& luminance) {
    constexpr std::uint32_t kBuckets = 1u << 22;
    const auto bucketOf = [&](std::uint32_t rgb) {
        return std::min(kBuckets - 1, std::uint32_t(luminance(rgb) * kBuckets));
    };
    std::vector<std::uint32_t> starts(kBuckets + 1, 0);
    for (std::uint32_t rgb = 0; rgb < kColours; ++rgb)
        ++starts[bucketOf(rgb) + 1];
    for (std::uint32_t i = 1; i <= kBuckets; ++i)
        starts[i] += starts[i - 1];
    std::vector<std::uint32_t> order(kColours);
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (std::uint32_t rgb = 0; rgb < kColours; ++rgb)
        order[next[bucketOf(rgb)]++] = rgb;
    for (std::uint32_t i = 0; i < kBuckets; ++i) {
        std::sort(order.begin() + starts[i], order.begin() + starts[i + 1],
                  [&](std::uint32_t x, std::uint32_t y) { return luminance(x) < luminance(y); });
    }
    return order;
}

// Whether the ratio meets the one threshold t in the levels.
bool meets(const ContrastLevels& levels, double threshold) {
    if (threshold == 3.0)
        return levels.aaLargeText && levels.nonText;
    if (threshold == 4.5)
        return levels.aaText && levels.aaaLargeText;
    return levels.aaaText;
}

bool anyMet(const ContrastLevels& levels, double threshold) {
    if (threshold == 3.0)
        return levels.aaLargeText || levels.nonText;
    if (threshold == 4.5)
        return levels.aaText || levels.aaaLargeText;
    return levels.aaaText;
}

QString cutText(long double ratio, int decimals) {
    const long double scale = decimals == 1 ? 10.0L : 100.0L;
    const auto cut = std::int64_t(std::floor(ratio * scale));
    return QString::number(double(cut) / double(scale), 'f', decimals) + QStringLiteral(":1");
}

} // namespace

class TestContrastThresholds : public QObject {
    Q_OBJECT
private slots:
    void theFailingPairReadsAsFailing();
    void pairsNearestEachThreshold();
};

// The pair that read "4.50:1" above "AA text (4.5:1): fail".
void TestContrastThresholds::theFailingPairReadsAsFailing() {
    const ContrastRatio ratio =
        contrastRatio(colourFromWebCode(u"898CB8"), colourFromWebCode(u"3E2217"));
    QCOMPARE(ratioText(ratio, 2), QString("4.49:1"));
    QCOMPARE(ratioText(ratio, 1), QString("4.4:1"));
    QCOMPARE(textGrade(ratio), QString("AA large"));
    QVERIFY(referenceRatio(0x898CB8, 0x3E2217) < 4.5L);
}

void TestContrastThresholds::pairsNearestEachThreshold() {
    const QuickLuminance luminance;
    const std::vector<std::uint32_t> order = coloursByLuminance(luminance);
    constexpr double kWindow = 1e-9; // relative to the ratio
    for (const double threshold : {kAaLargeText, kAaText, kAaaText}) {
        int pairs = 0;
        int below = 0;
        std::size_t light = 0;
        for (const std::uint32_t dark : order) {
            const double darkFlare = luminance(dark) + 0.05;
            const double target = threshold * darkFlare - 0.05;
            const double window = kWindow * threshold * darkFlare;
            if (target - window > 1.0)
                break;
            while (light < order.size() && luminance(order[light]) < target - window)
                ++light;
            for (std::size_t i = light; i < order.size() && luminance(order[i]) <= target + window;
                 ++i) {
                const std::uint32_t lighter = order[i];
                const long double truth = referenceRatio(lighter, dark);
                // Nearer than the reference can tell: no pair comes this close.
                QVERIFY2(
                    std::fabs(truth - threshold) > 1e-15L,
                    qPrintable(QStringLiteral("%1 on %2").arg(lighter, 6, 16).arg(dark, 6, 16)));
                const ContrastRatio ratio = contrastRatio(colourOf(lighter), colourOf(dark));
                const ContrastLevels levels = contrastLevelsOf(ratio);
                const bool passes = truth >= threshold;
                const QString pair = QStringLiteral("#%1 on #%2, true ratio %3")
                                         .arg(lighter, 6, 16, QChar('0'))
                                         .arg(dark, 6, 16, QChar('0'))
                                         .arg(double(truth), 0, 'g', 17);
                QVERIFY2(passes ? meets(levels, threshold) : !anyMet(levels, threshold),
                         qPrintable(pair));
                QVERIFY2(ratioText(ratio, 2) == cutText(truth, 2), qPrintable(pair));
                QVERIFY2(ratioText(ratio, 1) == cutText(truth, 1), qPrintable(pair));
                QVERIFY2(contrastRatio(colourOf(dark), colourOf(lighter)) == ratio,
                         qPrintable(pair));
                ++pairs;
                below += passes ? 0 : 1;
            }
        }
        qInfo("%g: %d pairs within a billionth, %d of them below", threshold, pairs, below);
        // Enough pairs on both sides that the check means something.
        QVERIFY(below > 100);
        QVERIFY(pairs - below > 100);
    }
}

QTEST_APPLESS_MAIN(TestContrastThresholds)
#include "tst_contrastthresholds.moc"
