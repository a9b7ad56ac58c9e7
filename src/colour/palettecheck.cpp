/*
 * Checks a palette for colours that some kinds of vision may find hard to tell apart. Callers
 * reduce the palette with distinctColours. checkPalette then simulates each vision from
 * checkedVisions, converts the results to OKLab and lists the pairs closer than kHardToTellApart.
 * anyHardPair asks whether any of those lists has a pair. Normal vision comes first, so pairs
 * already close for it are left out of the other visions' lists.
 */
#include "colour/palettecheck.h"

#include "colour/oklab.h"

#include <set>
#include <stdexcept>

namespace chromwick {

QString tooManyColoursMessage(std::size_t count) {
    return QStringLiteral("The palette has %1 different colours; the check compares up to %2.")
        .arg(count)
        .arg(kMaxPaletteCheckColours);
}

std::vector<Vision> checkedVisions() {
    return {{VisionKind::Normal, 1.0},
            {VisionKind::Protan, 1.0},
            {VisionKind::Deutan, 1.0},
            {VisionKind::Tritan, 1.0},
            {VisionKind::Achromat, 1.0}};
}

// Keeps the first occurrence in input order and drops the bits above the low 24, so colours that
// differ only there count as one.
std::vector<ColorValue> distinctColours(const std::vector<ColorValue>& colours) {
    std::vector<ColorValue> distinct;
    std::set<ColorValue> seen;
    for (ColorValue colour : colours) {
        if (seen.insert(colour & 0xFFFFFF).second)
            distinct.push_back(colour & 0xFFFFFF);
    }
    return distinct;
}

std::vector<VisionFindings> checkPalette(const std::vector<ColorValue>& distinct) {
    const std::size_t count = distinct.size();
    // Over the limit, the check throws length_error with the user-facing message before doing any
    // work.
    if (count > std::size_t(kMaxPaletteCheckColours))
        throw std::length_error(tooManyColoursMessage(count).toStdString());
    std::vector<LinearRgb> linear;
    linear.reserve(count);
    for (ColorValue colour : distinct)
        linear.push_back(linearOf(colour));

    std::vector<VisionFindings> findings;
    std::set<std::pair<std::size_t, std::size_t>> closeForEveryone;
    for (const Vision& vision : checkedVisions()) {
        const VisionFilter filter(vision);
        std::vector<OkLab> seen;
        seen.reserve(count);
        for (const LinearRgb& colour : linear)
            seen.push_back(okLabOf(filter.applyLinear(colour)));
        VisionFindings found{vision, {}};
        // j starts past i, so each pair is compared once and no colour is compared with itself.
        for (std::size_t i = 0; i < count; ++i) {
            for (std::size_t j = i + 1; j < count; ++j) {
                const double difference = okLabDifference(seen[i], seen[j]);
                if (difference >= kHardToTellApart)
                    continue;
                // The normal-vision filter records close pairs by index, and later visions skip
                // those pairs; this relies on Normal being first in checkedVisions.
                if (filter.isNormal())
                    closeForEveryone.insert({i, j});
                else if (closeForEveryone.count({i, j}))
                    continue;
                found.pairs.push_back({distinct[i], distinct[j], difference});
            }
        }
        findings.push_back(std::move(found));
    }
    return findings;
}

// Gives false for an empty findings list or for lists that hold no pairs.
bool anyHardPair(const std::vector<VisionFindings>& findings) {
    for (const VisionFindings& found : findings) {
        if (!found.pairs.empty())
            return true;
    }
    return false;
}

} // namespace chromwick
