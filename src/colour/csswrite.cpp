/*
 * Serialises a CssColour into one of the CSS forms by pushing ASCII into a caller's char buffer
 * through Writer, which keeps only a running length and writes no terminator. writeCssForm clamps
 * alpha to 0..1 and picks the coordinates: the sRGB forms use fitIntoSrgb and the rest use
 * colour.in. It then hands them to one of four small writers. cssText and cssAlphaText wrap this
 * in a stack buffer of kCssTextCapacity and build a QString from the returned length. The three
 * name functions share one table, so its order is the order cssFormNames lists.
 */
#include "colour/csswrite.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace chromwick {

namespace {

// Pairs a form with its lower-case name; the table below is the one source for cssFormName,
// cssFormNamed and cssFormNames.
struct FormName {
    CssForm form;
    const char* name;
};

// A form left out here would get an empty name from cssFormName and could not be found again by
// name.
constexpr FormName kFormNames[] = {
    {CssForm::Hex, "hex"},     {CssForm::Rgb, "rgb"},     {CssForm::Hsl, "hsl"},
    {CssForm::Hwb, "hwb"},     {CssForm::Lab, "lab"},     {CssForm::Lch, "lch"},
    {CssForm::Oklab, "oklab"}, {CssForm::Oklch, "oklch"}, {CssForm::DisplayP3, "display-p3"},
};

// Beyond this a number is written with an exponent, so that no form outgrows kCssTextCapacity.
constexpr double kLargestFixed = 1e15;

// Appends ASCII text while writing one form into a caller's buffer.
class Writer {
public:
    // Starts at length 0; out must have room for the whole form, since no method checks the end of
    // the buffer.
    explicit Writer(char* out) : m_out(out) {}

    Writer& text(const char* s) {
        const std::size_t n = std::strlen(s);
        // Copies without a terminating null; the length alone marks where the text ends.
        std::memcpy(m_out + m_length, s, n);
        m_length += int(n);
        return *this;
    }

    Writer& integer(int value) {
        // Twelve places fit any int, whose longest text is eleven characters with its minus sign.
        m_length += int(std::to_chars(m_out + m_length, m_out + m_length + 12, value).ptr -
                        (m_out + m_length));
        return *this;
    }

    // Fixed decimals, trailing zeros and a bare point dropped, no "-0".
    Writer& number(double value, int decimals) {
        // NaN and infinities print as 0, so a broken coordinate still gives readable CSS.
        if (!std::isfinite(value))
            value = 0;
        char* start = m_out + m_length;
        if (std::abs(value) >= kLargestFixed) { // CSS reads exponents: 5.089506e+30
            m_length +=
                int(std::to_chars(start, start + 32, value, std::chars_format::scientific, 6).ptr -
                    start);
            return *this;
        }
        char* end = std::to_chars(start, start + 32, value, std::chars_format::fixed, decimals).ptr;
        if (decimals > 0) {
            // Trimming stops at the point, which fixed notation always writes when decimals > 0,
            // so zeros before it survive: 10.00 becomes 10 and 0.50 becomes 0.5.
            while (end[-1] == '0')
                --end;
            if (end[-1] == '.')
                --end;
        }
        // A small negative such as -0.004 at 2 decimals gives "-0.00", which the trimming above
        // turns into "-0"; it is written "0".
        if (end - start == 2 && start[0] == '-' && start[1] == '0') {
            start[0] = '0';
            end = start + 1;
        }
        m_length += int(end - start);
        return *this;
    }

    Writer& hexByte(int value) {
        static constexpr char digits[] = "0123456789ABCDEF";
        // Writes the high nibble first in upper-case digits; the masks keep each index within
        // 0..15.
        m_out[m_length++] = digits[(value >> 4) & 0xF];
        m_out[m_length++] = digits[value & 0xF];
        return *this;
    }

    // Two decimals when they keep the alpha's 256 steps, else three.
    Writer& alpha(double value) {
        // For 0.5 the two-decimal value is the same, so "0.5" is written. 0.996 rounds to 1 at two
        // decimals; when that lands on another alpha byte, three decimals are kept.
        const double twoDecimals = std::round(value * 100) / 100;
        return number(value, alphaByteOf(twoDecimals) == alphaByteOf(value) ? 2 : 3);
    }

    // " / alpha" below full alpha.
    Writer& alphaPart(double value) {
        // writeCssForm clamps alpha first, so this case means exactly full alpha and writes
        // nothing.
        if (value >= 1)
            return *this;
        return text(" / ").alpha(value);
    }

    int length() const { return m_length; }

private:
    char* m_out;
    int m_length = 0;
};

// A hue of a grey does not matter; floating-point dust must not print as one.
double shownHue(double hue, double colourfulness, double decimalsOfColourfulness) {
    // The cut-off is half a unit in the last written decimal. With 2 decimals, a chroma below
    // 0.005 prints as 0, so its hue is written 0 as well.
    return std::abs(colourfulness) < 0.5 * std::pow(10.0, -decimalsOfColourfulness)
               ? 0
               : normalisedHue(hue);
}

void writeHex(Writer& w, const Coords& rgb, double alpha) {
    const ColorValue code = colourValueOfSrgb(rgb);
    w.text("#").hexByte(redOf(code)).hexByte(greenOf(code)).hexByte(blueOf(code));
    // The alpha pair is added only below byte 255, so an opaque colour keeps six digits.
    if (alphaByteOf(alpha) < 255)
        w.hexByte(alphaByteOf(alpha));
}

void writeRgb(Writer& w, const Coords& rgb, double alpha) {
    const ColorValue code = colourValueOfSrgb(rgb);
    // Full alpha picks the three-value rgb() form; anything less switches to rgba() with alpha as
    // a fourth comma-separated value.
    const bool opaque = alpha >= 1;
    w.text(opaque ? "rgb(" : "rgba(")
        .integer(redOf(code))
        .text(", ")
        .integer(greenOf(code))
        .text(", ")
        .integer(blueOf(code));
    if (!opaque)
        w.text(", ").alpha(alpha);
    w.text(")");
}

void writePolarSrgb(Writer& w, const char* name, const Coords& values, double alpha,
                    double colourfulness) {
    // Writes the hue first, then two percentages; the colourfulness decides whether the hue is
    // shown or written as 0.
    w.text(name)
        .number(shownHue(values[0], colourfulness, kPolarDecimals), kPolarDecimals)
        .text(" ")
        .number(values[1], kPolarDecimals)
        .text("% ")
        .number(values[2], kPolarDecimals)
        .text("%")
        .alphaPart(alpha)
        .text(")");
}

void writeThree(Writer& w, const char* name, const Coords& values, const int decimals[3],
                double alpha) {
    // Values carry no units, and each has its own decimal count, so oklch can give its hue fewer
    // decimals than lightness and chroma.
    w.text(name)
        .number(values[0], decimals[0])
        .text(" ")
        .number(values[1], decimals[1])
        .text(" ")
        .number(values[2], decimals[2])
        .alphaPart(alpha)
        .text(")");
}

} // namespace

QString cssFormName(CssForm form) {
    for (const FormName& entry : kFormNames) {
        if (entry.form == form)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

std::optional<CssForm> cssFormNamed(QStringView name) {
    for (const FormName& entry : kFormNames) {
        // Matches whole names in any case, so "Display-P3" finds DisplayP3 and "p3" finds nothing.
        if (name.compare(QLatin1StringView(entry.name), Qt::CaseInsensitive) == 0)
            return entry.form;
    }
    return std::nullopt;
}

QString cssFormNames() {
    QStringList names;
    for (const FormName& entry : kFormNames)
        names.append(QString::fromLatin1(entry.name));
    return names.join(QStringLiteral(", "));
}

int writeCssForm(const CssColour& colour, CssForm form, char* out) {
    Writer w(out);
    // Clamped once here, so every writer sees 0..1 and an alpha above 1 never prints.
    const double alpha = std::clamp(colour.alphaValue(), 0.0, 1.0);
    switch (form) {
    case CssForm::Hex:
        writeHex(w, fitIntoSrgb(colour).rgb, alpha);
        break;
    case CssForm::Rgb:
        writeRgb(w, fitIntoSrgb(colour).rgb, alpha);
        break;
    case CssForm::Hsl: {
        const Coords hsl = hslFromSrgb(fitIntoSrgb(colour).rgb);
        // Saturation is the colourfulness: at 0% the colour is a grey, whose hue is written 0.
        writePolarSrgb(w, "hsl(", hsl, alpha, hsl[1]);
        break;
    }
    case CssForm::Hwb: {
        const Coords rgb = fitIntoSrgb(colour).rgb;
        const Coords hwb = hwbFromSrgb(rgb);
        // Colourfulness is what white and black leave over: 40% white with 60% black gives 0, a
        // grey, so the hue is written 0.
        writePolarSrgb(w, "hwb(", hwb, alpha, 100 - hwb[1] - hwb[2]);
        break;
    }
    case CssForm::Lab: {
        static constexpr int decimals[3] = {kLabDecimals, kLabDecimals, kLabDecimals};
        // The non-sRGB forms skip fitIntoSrgb, so colours outside sRGB keep their own coordinates.
        writeThree(w, "lab(", colour.in(ColourSpace::Lab), decimals, alpha);
        break;
    }
    case CssForm::Lch: {
        static constexpr int decimals[3] = {kLabDecimals, kLabDecimals, kLabDecimals};
        Coords lch = colour.in(ColourSpace::Lch);
        // The hue is settled before writing, judged by the chroma at the precision it will print
        // with.
        lch[2] = shownHue(lch[2], lch[1], kLabDecimals);
        writeThree(w, "lch(", lch, decimals, alpha);
        break;
    }
    case CssForm::Oklab: {
        static constexpr int decimals[3] = {kOkDecimals, kOkDecimals, kOkDecimals};
        writeThree(w, "oklab(", colour.in(ColourSpace::Oklab), decimals, alpha);
        break;
    }
    case CssForm::Oklch: {
        static constexpr int decimals[3] = {kOkDecimals, kOkDecimals, kOkHueDecimals};
        Coords oklch = colour.in(ColourSpace::Oklch);
        // Chroma is judged at kOkDecimals, so a chroma under 0.000005 hides the hue, while the hue
        // itself prints at kOkHueDecimals.
        oklch[2] = shownHue(oklch[2], oklch[1], kOkDecimals);
        writeThree(w, "oklch(", oklch, decimals, alpha);
        break;
    }
    case CssForm::DisplayP3: {
        static constexpr int decimals[3] = {kP3Decimals, kP3Decimals, kP3Decimals};
        writeThree(w, "color(display-p3 ", colour.in(ColourSpace::DisplayP3), decimals, alpha);
        break;
    }
    }
    // A form outside the switch writes nothing and returns 0.
    return w.length();
}

QString cssAlphaText(double alpha) {
    // The buffer is neither cleared nor terminated; only the first length bytes are read.
    char buffer[kCssTextCapacity];
    Writer w(buffer);
    w.alpha(std::clamp(alpha, 0.0, 1.0));
    return QString::fromLatin1(buffer, w.length());
}

QString cssText(const CssColour& colour, CssForm form) {
    char buffer[kCssTextCapacity];
    // Both arguments are evaluated before fromLatin1 runs, so the text is complete when it is
    // copied.
    return QString::fromLatin1(buffer, writeCssForm(colour, form, buffer));
}

} // namespace chromwick
