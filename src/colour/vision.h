#pragma once
// How colours look to readers with other colour vision: protan, deutan and tritan vision at a
// severity from 0 (normal) to 1 (dichromacy; anomalous trichromacy in between) by the model of
// Machado, Oliveira and Fernandes (2009), and achromatopsia as luminance alone. Everything is
// computed in linear light: the sRGB channels are decoded, transformed and encoded again.
#include "colour/visionmatrices.h"
#include "colour/webcolour.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace chromwick {

enum class VisionKind { Normal, Protan, Deutan, Tritan, Achromat };

struct Vision {
    VisionKind kind = VisionKind::Normal;
    double severity = 1.0; // 0 to 1; counts for protan, deutan and tritan vision only
    bool operator==(const Vision&) const = default;
};

// Whether a severity applies to this kind of vision.
bool hasSeverity(VisionKind kind);

struct LinearRgb {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// An sRGB channel (0-255) in linear light (0-1), and back: clamped to 0-1 and rounded to the
// nearest channel value, so a channel decoded and encoded again is the same channel.
double linearOfChannel(int value);
int channelOfLinear(double linear);
LinearRgb linearOf(ColorValue colour);
ColorValue colourOfLinear(const LinearRgb& linear);

// The matrix a vision applies to linear RGB: the paper's row for a severity on its 0.1 steps,
// else the linear interpolation of the two nearest rows, as the paper says; the luminance
// weights in every row for achromatopsia; the identity for normal vision.
VisionMatrix visionMatrix(const Vision& vision);

// One vision's matrix, made once, for many colours.
class VisionFilter {
public:
    explicit VisionFilter(const Vision& vision = {});

    const Vision& vision() const { return m_vision; }
    bool isNormal() const { return m_vision.kind == VisionKind::Normal; }

    // Unclamped: a transformed colour may leave the sRGB gamut a little.
    LinearRgb applyLinear(const LinearRgb& linear) const;
    // Normal vision gives back the colour itself.
    ColorValue apply(ColorValue colour) const;

private:
    Vision m_vision;
    VisionMatrix m_matrix;
};

ColorValue simulateVision(ColorValue colour, const Vision& vision);

// "Normal vision", "Deuteranopia" (severity 1), "Deuteranomaly 60 %", "Achromatopsia".
QString visionName(const Vision& vision);

// "normal", "protan", "deutan", "tritan" or "achromat": the kind as scripts name it.
QString visionKindKey(VisionKind kind);

// The kinds by name, as the command line takes them: "normal", "protan", "protanopia",
// "protanomaly", the same for deutan and tritan, "achromat", "achromatopsia"; any letter case.
std::optional<VisionKind> visionKindOfName(QStringView name);

} // namespace chromwick
