#include "colour/cssgradient.h"

#include "colour/gradient.h"

#include <QStringList>
#include <algorithm>

namespace chromwick {

namespace {

// Strips this short, or shorter than the offset, get one hard-edged stop pair per band.
constexpr int kBandsStopByStop = 5;

QString percent(double fraction) {
    QString text = QString::number(fraction * 100, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text + QLatin1Char('%');
}

QString stop(ColorValue colour, double fraction) {
    return QLatin1Char('#') + webCodeOf(colour) + QLatin1Char(' ') + percent(fraction);
}

} // namespace

QString cssLinearGradient(bool horizontal, int bandCount, ColorValue start, ColorValue middle,
                          ColorValue end, int offset, bool inOklab) {
    const int n = std::max(bandCount, 1);
    offset = std::max(offset, 1);
    const int split = n / offset;
    QStringList stops;
    auto centre = [n](int band) { return (band + 0.5) / n; };
    if (n <= kBandsStopByStop || split == 0) {
        for (int band = 0; band < n; ++band) {
            const ColorValue colour = gradientBandColour(band, n, start, middle, end, offset);
            stops.append(stop(colour, double(band) / n) + QLatin1Char(' ') +
                         percent(double(band + 1) / n));
        }
    } else {
        // The first segment runs from band 0 to band min(split, n - 1), the second (when the
        // offset leaves room for it) from there to the last band.
        const int firstEnd = std::min(split, n - 1);
        stops.append(stop(start, centre(0)));
        stops.append(
            stop(gradientBandColour(firstEnd, n, start, middle, end, offset), centre(firstEnd)));
        if (firstEnd < n - 1)
            stops.append(stop(end, centre(n - 1)));
    }
    return QStringLiteral("linear-gradient(%1%2, %3)")
        .arg(horizontal ? QStringLiteral("to bottom") : QStringLiteral("to right"),
             inOklab ? QStringLiteral(" in oklab") : QString(), stops.join(QStringLiteral(", ")));
}

} // namespace chromwick
