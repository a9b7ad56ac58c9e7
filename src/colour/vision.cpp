/*
 * Simulates other colour vision on 24-bit colours: channels are decoded to linear light from a
 * table built once, multiplied by a 3×3 matrix chosen for the vision, and encoded back by a binary
 * search over precomputed rounding edges. visionMatrix interpolates between stored severity rows;
 * VisionFilter keeps one matrix for many colours. One names table serves both display and parsing.
 */
#include "colour/vision.h"

#include <algorithm>
#include <cmath>

namespace chromwick {

namespace {

// The sRGB decoding curve: a straight line up to 0.04045, a 2.4 power above it.
double decoded(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct ChannelTables {
    std::array<double, 256> linear{};
    // The linear value half way between channel k and k + 1 (in channel terms): a linear value
    // encodes to the number of these it reaches, which is encoding and rounding in one step.
    std::array<double, 255> roundingEdges{};
    ChannelTables() {
        for (int k = 0; k < 256; ++k)
            linear[k] = decoded(k / 255.0);
        for (int k = 0; k < 255; ++k)
            roundingEdges[k] = decoded((k + 0.5) / 255.0);
    }
};

// Built on first use and shared afterwards; a function-local static is initialised once, even when
// several threads arrive first.
const ChannelTables& channelTables() {
    static const ChannelTables tables;
    return tables;
}

// Rec. 709 luminance weights of linear sRGB, as relative luminance has them.
constexpr std::array<double, 3> kLuminanceWeights{0.2126, 0.7152, 0.0722};

const std::array<VisionMatrix, kSeveritySteps + 1>* matricesOf(VisionKind kind) {
    switch (kind) {
    case VisionKind::Protan:
        return &kProtanMatrices;
    case VisionKind::Deutan:
        return &kDeutanMatrices;
    case VisionKind::Tritan:
        return &kTritanMatrices;
    default:
        return nullptr;
    }
}

struct KindName {
    VisionKind kind;
    const char* shortName;
    const char* dichromacy;
    const char* anomaly;
};

constexpr std::array<KindName, 5> kKindNames{{
    {VisionKind::Normal, "normal", "Normal vision", "Normal vision"},
    {VisionKind::Protan, "protan", "Protanopia", "Protanomaly"},
    {VisionKind::Deutan, "deutan", "Deuteranopia", "Deuteranomaly"},
    {VisionKind::Tritan, "tritan", "Tritanopia", "Tritanomaly"},
    {VisionKind::Achromat, "achromat", "Achromatopsia", "Achromatopsia"},
}};

const KindName& namesOf(VisionKind kind) {
    for (const KindName& names : kKindNames) {
        if (names.kind == kind)
            return names;
    }
    return kKindNames[0];
}

} // namespace

bool hasSeverity(VisionKind kind) {
    return matricesOf(kind) != nullptr;
}

double linearOfChannel(int value) {
    return channelTables().linear[std::clamp(value, 0, 255)];
}

// upper_bound counts the edges at or below the value. Anything under the first edge, negatives
// included, gives 0; anything past the last edge, values above 1 included, gives 255; a value
// exactly on an edge rounds up. Decoding rises steadily, so linear[k] lies between edges k - 1 and
// k, and a decoded channel k comes back as k.
int channelOfLinear(double linear) {
    const std::array<double, 255>& edges = channelTables().roundingEdges;
    return int(std::upper_bound(edges.begin(), edges.end(), linear) - edges.begin());
}

LinearRgb linearOf(ColorValue colour) {
    return {linearOfChannel(redOf(colour)), linearOfChannel(greenOf(colour)),
            linearOfChannel(blueOf(colour))};
}

ColorValue colourOfLinear(const LinearRgb& linear) {
    return makeColor(channelOfLinear(linear.red), channelOfLinear(linear.green),
                     channelOfLinear(linear.blue));
}

VisionMatrix visionMatrix(const Vision& vision) {
    // Every output row gives the relative luminance, so the result is a grey.
    if (vision.kind == VisionKind::Achromat)
        return {kLuminanceWeights, kLuminanceWeights, kLuminanceWeights};
    const std::array<VisionMatrix, kSeveritySteps + 1>* rows = matricesOf(vision.kind);
    // Kinds without severity rows get the identity.
    if (!rows)
        return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const double position = std::clamp(vision.severity, 0.0, 1.0) * kSeveritySteps;
    // The cap at 9 lets severity 1.0 (position 10) use rows 9 and 10 with full weight on row 10
    // instead of reading past the table. Example: severity 0.65 gives position 6.5, so rows 6 and
    // 7 are mixed half and half.
    const int below = std::min(int(std::floor(position)), kSeveritySteps - 1);
    const double towardsAbove = position - below;
    VisionMatrix matrix{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const double low = (*rows)[below][r][c];
            const double high = (*rows)[below + 1][r][c];
            matrix[r][c] = low + (high - low) * towardsAbove;
        }
    }
    return matrix;
}

VisionFilter::VisionFilter(const Vision& vision)
    : m_vision(vision), m_matrix(visionMatrix(vision)) {}

LinearRgb VisionFilter::applyLinear(const LinearRgb& in) const {
    const auto row = [&in](const std::array<double, 3>& weights) {
        return weights[0] * in.red + weights[1] * in.green + weights[2] * in.blue;
    };
    return {row(m_matrix[0]), row(m_matrix[1]), row(m_matrix[2])};
}

ColorValue VisionFilter::apply(ColorValue colour) const {
    // Normal vision skips the round trip and only clears the highest byte.
    if (isNormal())
        return colour & 0xFFFFFF;
    return colourOfLinear(applyLinear(linearOf(colour)));
}

ColorValue simulateVision(ColorValue colour, const Vision& vision) {
    return VisionFilter(vision).apply(colour);
}

QString visionName(const Vision& vision) {
    const KindName& names = namesOf(vision.kind);
    // Kinds without severity, and full severity, take the dichromacy name. Lower severities,
    // negative ones counted as 0, take the anomaly name with a percentage to four significant
    // digits: 0.125 gives "Protanomaly 12.5 %".
    if (!hasSeverity(vision.kind) || vision.severity >= 1.0)
        return QLatin1String(names.dichromacy);
    const double percent = std::max(vision.severity, 0.0) * 100;
    return QStringLiteral("%1 %2 %").arg(QLatin1String(names.anomaly),
                                         QString::number(percent, 'g', 4));
}

QString visionKindKey(VisionKind kind) {
    return QLatin1String(namesOf(kind).shortName);
}

std::optional<VisionKind> visionKindOfName(QStringView name) {
    for (const KindName& names : kKindNames) {
        if (name.compare(QLatin1String(names.shortName), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String(names.dichromacy), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String(names.anomaly), Qt::CaseInsensitive) == 0)
            return names.kind;
    }
    return std::nullopt;
}

} // namespace chromwick
