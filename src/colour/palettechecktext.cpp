/*
 * Turns the findings of checkPalette into the lines a reader sees: a heading per vision, a line
 * per hard pair, a one-line summary and the rule behind the threshold.
 */
#include "colour/palettechecktext.h"

#include "colour/contrasttext.h"

namespace chromwick {

namespace {

// Only a count of exactly 1 takes the singular; zero and every other count read as "pairs".
QString pairCount(std::size_t count) {
    return count == 1 ? QStringLiteral("1 pair") : QStringLiteral("%1 pairs").arg(count);
}

} // namespace

QString findingsHeading(const VisionFindings& found) {
    if (found.pairs.empty())
        return visionName(found.vision) + QStringLiteral(": none");
    return QStringLiteral("%1: %2 hard to tell apart")
        .arg(visionName(found.vision), pairCount(found.pairs.size()));
}

// Three decimals would print any difference below 0.0005 as 0.000, so such a pair is written as
// "under 0.001" instead.
QString hardPairText(const HardPair& pair, const Vision& vision) {
    // Colours that meet on a confusion line differ by a few ten-thousandths.
    const QString difference = pair.difference < 0.0005 ? QStringLiteral("under 0.001")
                                                        : QString::number(pair.difference, 'f', 3);
    if (vision.kind == VisionKind::Normal)
        return QStringLiteral("%1 and %2: difference %3")
            .arg(hashCode(pair.first), hashCode(pair.second), difference);
    // HardPair keeps only the original colours, so the seen-as codes are recomputed here through
    // the vision's matrix.
    const VisionFilter filter(vision);
    return QStringLiteral("%1 and %2: seen as %3 and %4, difference %5")
        .arg(hashCode(pair.first), hashCode(pair.second), hashCode(filter.apply(pair.first)),
             hashCode(filter.apply(pair.second)), difference);
}

QString findingsSummary(const std::vector<VisionFindings>& findings) {
    // Sums the pairs of every vision, so a pair listed under two visions counts twice.
    std::size_t count = 0;
    for (const VisionFindings& found : findings)
        count += found.pairs.size();
    if (count == 0)
        return QStringLiteral("Every reader tells every pair apart.");
    return pairCount(count) + (count == 1 ? QStringLiteral(" is") : QStringLiteral(" are")) +
           QStringLiteral(" hard to tell apart.");
}

QString hardToTellApartRule() {
    return QStringLiteral("Hard to tell apart: closer than %1 in OKLab as the reader sees them, "
                          "about twice the smallest difference two colours side by side show.")
        .arg(kHardToTellApart);
}

} // namespace chromwick
