/*
 * Reads one CSS colour text into a CssColour, or into the reason it cannot. A Tokenizer cuts the
 * text into tokens on demand, skipping whitespace and comments. A Reader keeps one token of
 * lookahead and descends recursively: colourAt sends the text to the hex, named or function
 * readers. The function readers share arguments() and component() for their values, and "from"
 * origins and color-mix() parts recurse through colourAt with a depth bound. Every error is thrown
 * as a Failure and caught once in readCssColour, so any failing step abandons the whole reading
 * and only its message is kept.
 */
#include "colour/cssread.h"

#include "colour/colourmix.h"
#include "colour/cssnames.h"
#include "store/showninput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace chromwick {

namespace {

// --- Tokens, as CSS cuts a text into them (comments and whitespace between them dropped) ---

enum class TokenKind {
    // A name not directly followed by "(".
    Ident,
    // A name directly followed by "("; the parenthesis is consumed with it, so "rgb (" yields an
    // Ident and then an Other instead.
    Function,
    Number,
    // A number followed by "%"; the value is kept as written, so 50% holds 50.
    Percentage,
    // A number followed by a name; the unit name is in text.
    Dimension,
    // "#" followed by at least one name character; text excludes the "#".
    Hash,
    Comma,
    Slash,
    Close,
    // Past the end of the text; a default-constructed Token is this kind.
    End,
    // Any single character without its own kind, a bare "#", or a number too long or too large to
    // read.
    Other
};

// text is a view into the text handed to the Tokenizer, so it is valid only while that text lives;
// messages copy it through shownInput.
struct Token {
    TokenKind kind = TokenKind::End;
    QStringView text; // the name of an ident, function, unit or hash
    double value = 0;
};

// Any character at or above 0x80 counts as a name start, as CSS identifiers allow; digits and "-"
// may only continue a name.
bool isNameStart(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80;
}
bool isNameChar(char16_t c) {
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-';
}
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool isWhitespace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

class Tokenizer {
public:
    explicit Tokenizer(QStringView text) : m_text(text) {}

    // Numbers are tested before names and "#", so "-5" becomes a number and "-x" a name.
    Token next() {
        skipSpaceAndComments();
        Token token;
        // The default token is End, so calls past the end keep returning End.
        if (m_at >= m_text.size())
            return token;
        const char16_t c = at(0);
        if (startsNumber()) {
            readNumber(token);
        } else if (startsName(0)) {
            token.text = readName();
            token.kind = TokenKind::Ident;
            if (at(0) == u'(') {
                ++m_at;
                token.kind = TokenKind::Function;
            }
        } else if (c == u'#') {
            ++m_at;
            const qsizetype start = m_at;
            while (m_at < m_text.size() && isNameChar(at(0)))
                ++m_at;
            token.kind = start == m_at ? TokenKind::Other : TokenKind::Hash;
            token.text = m_text.mid(start, m_at - start);
        } else {
            // Single-character tokens keep that character as text; colourAt uses this to spot a
            // stray "(".
            ++m_at;
            token.kind = c == u','   ? TokenKind::Comma
                         : c == u'/' ? TokenKind::Slash
                         : c == u')' ? TokenKind::Close
                                     : TokenKind::Other;
            token.text = m_text.mid(m_at - 1, 1);
        }
        return token;
    }

    bool unclosedComment() const { return m_unclosedComment; }

private:
    // Returns NUL past the end, so lookahead needs no bounds checks; NUL passes none of the
    // character tests.
    char16_t at(qsizetype ahead) const {
        return m_at + ahead < m_text.size() ? m_text[m_at + ahead].unicode() : u'\0';
    }

    // Comments may stand between any two tokens; an unclosed one swallows the rest of the text, as
    // CSS treats it.
    void skipSpaceAndComments() {
        while (m_at < m_text.size()) {
            if (isWhitespace(at(0))) {
                ++m_at;
            } else if (at(0) == u'/' && at(1) == u'*') {
                const qsizetype end = m_text.indexOf(u"*/", m_at + 2);
                if (end < 0) {
                    m_unclosedComment = true; // CSS ends such a comment at the end of the text
                    m_at = m_text.size();
                } else {
                    m_at = end + 2;
                }
            } else {
                break;
            }
        }
    }

    // "-" starts a name only before a name start or a second "-": "-x" and "--p3" are names, "-"
    // alone becomes Other.
    bool startsName(qsizetype from) const {
        const char16_t c = at(from);
        if (c == u'-')
            return isNameStart(at(from + 1)) || at(from + 1) == u'-';
        return isNameStart(c);
    }

    // An optional sign, then a digit or "." and a digit: "+.5" and "-3" start numbers, while "+"
    // and ".e" do not.
    bool startsNumber() const {
        qsizetype i = 0;
        if (at(0) == u'+' || at(0) == u'-')
            i = 1;
        if (isDigit(at(i)))
            return true;
        return at(i) == u'.' && isDigit(at(i + 1));
    }

    QStringView readName() {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && isNameChar(at(0)))
            ++m_at;
        return m_text.mid(start, m_at - start);
    }

    // Copies the number's characters into an ASCII buffer for from_chars, which accepts no leading
    // "+", so a plus sign is skipped instead of copied. For example "1.5e+2%" fills the buffer
    // with "1.5e+2" and gives a Percentage of 150.
    void readNumber(Token& token) {
        char buffer[64];
        int length = 0;
        auto take = [&] {
            const char16_t c = at(0);
            // Characters past 64 are consumed but not stored; length then stays at 64, which marks
            // the number unusable below.
            if (length < int(sizeof buffer))
                buffer[length++] = char(c);
            ++m_at;
        };
        bool plus = false;
        if (at(0) == u'+') {
            plus = true;
            ++m_at;
        } else if (at(0) == u'-') {
            take();
        }
        while (isDigit(at(0)))
            take();
        if (at(0) == u'.' && isDigit(at(1))) {
            take();
            while (isDigit(at(0)))
                take();
        }
        // An exponent counts only when a digit, or a sign and a digit, follows the "e"; "1em"
        // keeps "em" as its unit instead.
        if ((at(0) == u'e' || at(0) == u'E') &&
            (isDigit(at(1)) || ((at(1) == u'+' || at(1) == u'-') && isDigit(at(2))))) {
            // The two takes copy the "e" and then either the sign or the first exponent digit.
            take();
            take();
            while (isDigit(at(0)))
                take();
        }
        (void)plus;
        token.kind = TokenKind::Number;
        // from_chars fails on a value outside the range of a double, so that number too becomes
        // Other.
        if (length >= int(sizeof buffer) ||
            std::from_chars(buffer, buffer + length, token.value).ec != std::errc()) {
            // Digits beyond any use, or a value beyond a double: no number CSS would keep.
            token.kind = TokenKind::Other;
        }
        // An unusable number still consumes its "%" or unit, so the stream resumes after it; as
        // Other it is then rejected by component().
        if (at(0) == u'%') {
            ++m_at;
            if (token.kind == TokenKind::Number)
                token.kind = TokenKind::Percentage;
        } else if (startsName(0)) {
            token.text = readName();
            if (token.kind == TokenKind::Number)
                token.kind = TokenKind::Dimension;
        }
    }

    QStringView m_text;
    qsizetype m_at = 0;
    bool m_unclosedComment = false;
};

// CSS keywords and function names ignore letter case, so "RGB(" and "None" are accepted.
bool equalsAscii(QStringView word, QLatin1StringView name) {
    return word.compare(name, Qt::CaseInsensitive) == 0;
}

// --- Components ---

// One component of a colour function: a number, a percentage, an angle, "none" or, in a
// relative colour, the value of a channel of the origin colour.
struct Component {
    // An Angle value is already in degrees; a Percentage holds the number as written; None keeps
    // value 0.
    enum Kind { Number, Percentage, Angle, None } kind = Number;
    double value = 0;
};

// Thrown by fail() and caught only in readCssColour, which unwinds every nested reader at once.
struct Failure {
    QString reason;
};

[[noreturn]] void fail(const QString& reason) {
    throw Failure{reason};
}

// Depth grows by one for each "from" origin and each color-mix() part; colourAt fails at depth 17,
// which bounds the recursion.
constexpr int kMaxNesting = 16; // color-mix() and "from" inside one another

class Reader {
public:
    // Reading the first token here keeps m_token as the next unread token from the start.
    explicit Reader(QStringView text) : m_tokens(text) { advance(); }

    // After one colour only End may follow, so "red blue" fails.
    CssColour whole() {
        const CssColour colour = colourAt(0);
        if (m_token.kind != TokenKind::End)
            fail(QStringLiteral("something follows the colour"));
        return colour;
    }

private:
    void advance() { m_token = m_tokens.next(); }

    Token take() {
        const Token token = m_token;
        advance();
        return token;
    }

    bool takeIf(TokenKind kind) {
        if (m_token.kind != kind)
            return false;
        advance();
        return true;
    }

    // Tells running out of text apart from extra tokens before the ")".
    void expectClose(const QString& function) {
        if (!takeIf(TokenKind::Close))
            fail(m_token.kind == TokenKind::End
                     ? QStringLiteral("%1 is not closed with \")\"").arg(function)
                     : QStringLiteral("%1 holds more than it takes").arg(function));
    }

    // Each branch that does not return calls the [[noreturn]] fail(), so the function needs no
    // value after the switch.
    CssColour colourAt(int depth) {
        if (depth > kMaxNesting)
            fail(QStringLiteral("colours nest too deeply"));
        const Token token = take();
        switch (token.kind) {
        case TokenKind::Hash:
            return hexColour(token.text);
        case TokenKind::Ident:
            // Whitespace is skipped between tokens, so "rgb (" arrives as the Ident "rgb" followed
            // by a "(" token; this gives it a specific message instead of "no colour has this
            // name".
            if (m_token.kind == TokenKind::Other && m_token.text == u"(")
                fail(QStringLiteral("no space may stand before \"(\""));
            return namedColour(token.text);
        case TokenKind::Function:
            return functionColour(token.text, depth);
        case TokenKind::End:
            fail(QStringLiteral("no colour given"));
        default:
            fail(QStringLiteral("no colour there"));
        }
    }

    // In the short forms each digit stands for a doubled digit: value * 17, so "f" gives 255 and
    // "8" gives 136. In the long forms digits pair up, so "80" gives 128. A fourth channel is the
    // alpha: "#0008" has alpha 136/255, about 0.53.
    static CssColour hexColour(QStringView digits) {
        const qsizetype n = digits.size();
        if (n != 3 && n != 4 && n != 6 && n != 8)
            fail(QStringLiteral("a hex colour has 3, 4, 6 or 8 digits"));
        // Eight slots, the most digits a valid length allows.
        int values[8];
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = digits[i].unicode();
            if (isDigit(c))
                values[i] = c - u'0';
            else if (c >= u'a' && c <= u'f')
                values[i] = c - u'a' + 10;
            else if (c >= u'A' && c <= u'F')
                values[i] = c - u'A' + 10;
            else
                fail(QStringLiteral("a hex colour has the digits 0-9 and A-F only"));
        }
        const bool shortForm = n <= 4;
        auto channel = [&](int i) {
            return shortForm ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1];
        };
        CssColour colour = cssColourOf(makeColor(channel(0), channel(1), channel(2)));
        if (n == 4 || n == 8)
            colour.alpha = channel(3) / 255.0;
        return colour;
    }

    // The named table is tried first, then "transparent". currentcolor and system colours are
    // refused with their own reasons, since neither has a fixed value.
    static CssColour namedColour(QStringView name) {
        if (const std::optional<ColorValue> value = namedCssColour(name))
            return cssColourOf(*value);
        if (equalsAscii(name, QLatin1StringView("transparent")))
            return cssColourOf(0, 0);
        if (equalsAscii(name, QLatin1StringView("currentcolor")))
            fail(QStringLiteral("currentcolor is the colour of the element it stands on; "
                                "alone it is no colour"));
        if (isSystemColourName(name))
            fail(QStringLiteral("%1 is a system colour: it follows the desktop it is shown on")
                     .arg(shownInput(name)));
        fail(QStringLiteral("no colour has this name"));
    }

    // rgba() and hsla() read exactly like rgb() and hsl(); only the name shown in messages
    // differs. hwb() gets no comma form.
    CssColour functionColour(QStringView name, int depth) {
        auto is = [name](const char* candidate) {
            return equalsAscii(name, QLatin1StringView(candidate));
        };
        if (is("rgb"))
            return rgbFunction(QStringLiteral("rgb()"), depth);
        if (is("rgba"))
            return rgbFunction(QStringLiteral("rgba()"), depth);
        if (is("hsl"))
            return polarSrgbFunction(QStringLiteral("hsl()"), ColourSpace::Hsl, true, depth);
        if (is("hsla"))
            return polarSrgbFunction(QStringLiteral("hsla()"), ColourSpace::Hsl, true, depth);
        if (is("hwb"))
            return polarSrgbFunction(QStringLiteral("hwb()"), ColourSpace::Hwb, false, depth);
        if (is("lab"))
            return labFunction(QStringLiteral("lab()"), ColourSpace::Lab, depth);
        if (is("oklab"))
            return labFunction(QStringLiteral("oklab()"), ColourSpace::Oklab, depth);
        if (is("lch"))
            return labFunction(QStringLiteral("lch()"), ColourSpace::Lch, depth);
        if (is("oklch"))
            return labFunction(QStringLiteral("oklch()"), ColourSpace::Oklch, depth);
        if (is("color"))
            return colorFunction(depth);
        if (is("color-mix"))
            return colorMix(depth);
        // The name is lowercased only for the messages below.
        const QString function = shownInput(name).toLower() + QStringLiteral("()");
        if (is("var") || is("env") || is("attr"))
            fail(QStringLiteral("%1 takes its value from the page it stands in; alone it is "
                                "no colour")
                     .arg(function));
        if (is("light-dark"))
            fail(QStringLiteral("light-dark() follows the page's colour scheme; alone it is no "
                                "colour"));
        if (is("calc"))
            fail(QStringLiteral("calc() is read in no colour here"));
        fail(QStringLiteral("%1 is no colour function").arg(function));
    }

    // "from <colour>": the origin of a relative colour, converted into the function's space;
    // nothing when the function starts otherwise.
    std::optional<CssColour> originIfRelative(ColourSpace space, int depth) {
        // The origin is read at one more depth and converted into the function's space through
        // in(), so its missing components count as 0. Its alpha counts as 0 when missing.
        if (m_token.kind != TokenKind::Ident ||
            !equalsAscii(m_token.text, QLatin1StringView("from")))
            return std::nullopt;
        advance();
        const CssColour origin = colourAt(depth + 1);
        CssColour converted;
        converted.space = space;
        converted.coords = origin.in(space);
        converted.alpha = origin.alphaValue();
        return converted;
    }

    // A component: number, percentage, angle, "none", or in a relative colour a channel name.
    Component component(const std::optional<CssColour>& origin, const QLatin1StringView* channels,
                        const QString& function) {
        // "none" is checked before channel names. Channel names are looked up only in a relative
        // colour, and the fourth entry of channels is the alpha.
        const Token token = take();
        Component c;
        switch (token.kind) {
        case TokenKind::Number:
            c.value = token.value;
            return c;
        case TokenKind::Percentage:
            c.kind = Component::Percentage;
            c.value = token.value;
            return c;
        case TokenKind::Dimension:
            c.kind = Component::Angle;
            c.value = degreesOf(token.value, token.text, function);
            return c;
        case TokenKind::Ident:
            if (equalsAscii(token.text, QLatin1StringView("none"))) {
                c.kind = Component::None;
                return c;
            }
            if (origin) {
                for (int i = 0; i < 4; ++i) {
                    if (equalsAscii(token.text, channels[i])) {
                        // A channel keyword yields a plain Number with the origin's value, so no
                        // percentage scaling applies to it later.
                        c.value = i < 3 ? origin->coords[std::size_t(i)] : origin->alpha;
                        return c;
                    }
                }
            }
            fail(QStringLiteral("%1 takes no \"%2\"").arg(function, shownInput(token.text)));
        case TokenKind::Function:
            if (equalsAscii(token.text, QLatin1StringView("calc")))
                fail(QStringLiteral("calc() is read in no colour here"));
            if (equalsAscii(token.text, QLatin1StringView("var")))
                fail(QStringLiteral("var() takes its value from the page it stands in; alone it "
                                    "is no colour"));
            fail(
                QStringLiteral("%1 takes numbers, not %2()").arg(function, shownInput(token.text)));
        case TokenKind::End:
            fail(QStringLiteral("%1 is not closed with \")\"").arg(function));
        default:
            fail(QStringLiteral("%1 takes three values and an alpha after \"/\"").arg(function));
        }
    }

    // grad scales by 0.9 (400grad is 360), rad by 180/pi, turn by 360; 0.5turn gives 180.
    static double degreesOf(double value, QStringView unit, const QString& function) {
        if (equalsAscii(unit, QLatin1StringView("deg")))
            return value;
        if (equalsAscii(unit, QLatin1StringView("grad")))
            return value * 0.9;
        if (equalsAscii(unit, QLatin1StringView("rad")))
            return value * 180 / std::numbers::pi;
        if (equalsAscii(unit, QLatin1StringView("turn")))
            return value * 360;
        fail(QStringLiteral("%1: \"%2\" is no unit of an angle (deg, grad, rad or turn)")
                 .arg(function, shownInput(unit)));
    }

    // The three components and the alpha of a function; `legacy` tells whether commas
    // separated them (allowed where the function has a comma form).
    struct Arguments {
        Component values[3];
        std::optional<Component> alpha;
        bool legacy = false;
    };

    // The comma form is chosen by the token after the first value, and only where the function
    // allows it and the colour is not relative. In that form the alpha follows a fourth comma, as
    // in "rgb(1, 2, 3, 0.5)"; otherwise it follows "/".
    Arguments arguments(const std::optional<CssColour>& origin, const QLatin1StringView* channels,
                        const QString& function, bool commaForm) {
        Arguments args;
        args.values[0] = component(origin, channels, function);
        args.legacy = commaForm && !origin && m_token.kind == TokenKind::Comma;
        for (int i = 1; i < 3; ++i) {
            if (args.legacy && !takeIf(TokenKind::Comma))
                fail(QStringLiteral("%1 with commas takes a comma between all its values")
                         .arg(function));
            args.values[i] = component(origin, channels, function);
        }
        if (args.legacy ? takeIf(TokenKind::Comma) : takeIf(TokenKind::Slash))
            args.alpha = component(origin, channels, function);
        // Catches a comma after the third value of the space form, such as "rgb(1 2 3, 0.5)".
        if (!args.legacy && m_token.kind == TokenKind::Comma)
            fail(QStringLiteral("%1 mixes commas and spaces").arg(function));
        expectClose(function);
        // The comma form has no "none"; this is checked after the ")" so that a malformed call is
        // reported first.
        if (args.legacy) {
            for (const Component& c : args.values) {
                if (c.kind == Component::None)
                    fail(QStringLiteral("%1 with commas takes no \"none\"").arg(function));
            }
            if (args.alpha && args.alpha->kind == Component::None)
                fail(QStringLiteral("%1 with commas takes no \"none\"").arg(function));
        }
        return args;
    }

    // Without an alpha a relative colour keeps its origin's alpha and any other colour gets 1. A
    // percentage is divided by 100, and both forms are clamped into 0..1: 150% gives 1, -0.2 gives
    // 0.
    static void applyAlpha(CssColour& colour, const std::optional<Component>& alpha,
                           const std::optional<CssColour>& origin, const QString& function) {
        if (!alpha) {
            colour.alpha = origin ? origin->alpha : 1;
            return;
        }
        switch (alpha->kind) {
        case Component::None:
            colour.alphaMissing = true;
            colour.alpha = 0;
            return;
        case Component::Angle:
            fail(QStringLiteral("%1: an alpha is a number or a percentage").arg(function));
        case Component::Percentage:
            colour.alpha = std::clamp(alpha->value / 100, 0.0, 1.0);
            return;
        case Component::Number:
            colour.alpha = std::clamp(alpha->value, 0.0, 1.0);
            return;
        }
    }

    // Sets component i from a number or percentage; percentForFull is what 100% stands for.
    static void setValue(CssColour& colour, int i, const Component& c, double percentForFull,
                         const QString& function) {
        switch (c.kind) {
        case Component::None:
            colour.missing[std::size_t(i)] = true;
            colour.coords[std::size_t(i)] = 0;
            return;
        case Component::Angle:
            fail(QStringLiteral("%1: only the hue is an angle").arg(function));
        case Component::Percentage:
            colour.coords[std::size_t(i)] = c.value / 100 * percentForFull;
            return;
        case Component::Number:
            colour.coords[std::size_t(i)] = c.value;
            return;
        }
    }

    // A hue is stored in degrees as given, not wrapped into 0..360; a percentage is refused.
    static void setHue(CssColour& colour, int i, const Component& c, const QString& function) {
        if (c.kind == Component::Percentage)
            fail(QStringLiteral("%1: a hue is a number or an angle, not a percentage")
                     .arg(function));
        if (c.kind == Component::None) {
            colour.missing[std::size_t(i)] = true;
            colour.coords[std::size_t(i)] = 0;
            return;
        }
        colour.coords[std::size_t(i)] = c.value;
    }

    // The origin is scaled to 0..255 so that r, g and b read in rgb()'s own units; its alpha stays
    // 0..1. In the comma form all three values must be of one kind, so mixing numbers and
    // percentages fails.
    CssColour rgbFunction(const QString& function, int depth) {
        static const QLatin1StringView channels[4] = {
            QLatin1StringView("r"), QLatin1StringView("g"), QLatin1StringView("b"),
            QLatin1StringView("alpha")};
        std::optional<CssColour> origin = originIfRelative(ColourSpace::Srgb, depth);
        if (origin) { // the channels of rgb() are 0..255
            for (double& v : origin->coords)
                v *= 255;
        }
        const Arguments args = arguments(origin, channels, function, true);
        if (args.legacy) {
            const Component::Kind kind = args.values[0].kind;
            for (const Component& c : args.values) {
                if (c.kind != kind || c.kind == Component::Angle)
                    fail(QStringLiteral("%1 with commas takes three numbers or three percentages")
                             .arg(function));
            }
        }
        CssColour colour;
        colour.space = ColourSpace::Srgb;
        // Each channel is divided by 255 and clamped, so rgb(300 0 0) gives red 1 and 50% gives
        // 0.5; a missing channel stays 0 with its missing flag set.
        for (int i = 0; i < 3; ++i) {
            setValue(colour, i, args.values[i], 255, function);
            colour.coords[std::size_t(i)] =
                std::clamp(colour.coords[std::size_t(i)] / 255, 0.0, 1.0);
        }
        applyAlpha(colour, args.alpha, origin, function);
        return colour;
    }

    // Saturation and lightness, or whiteness and blackness, read 100% as 100.
    CssColour polarSrgbFunction(const QString& function, ColourSpace space, bool commaForm,
                                int depth) {
        static const QLatin1StringView hslChannels[4] = {
            QLatin1StringView("h"), QLatin1StringView("s"), QLatin1StringView("l"),
            QLatin1StringView("alpha")};
        static const QLatin1StringView hwbChannels[4] = {
            QLatin1StringView("h"), QLatin1StringView("w"), QLatin1StringView("b"),
            QLatin1StringView("alpha")};
        const std::optional<CssColour> origin = originIfRelative(space, depth);
        const Arguments args = arguments(
            origin, space == ColourSpace::Hsl ? hslChannels : hwbChannels, function, commaForm);
        // The comma form of hsl() needs percentages after the hue, so "hsl(120, 50, 50)" fails.
        if (args.legacy && (args.values[1].kind != Component::Percentage ||
                            args.values[2].kind != Component::Percentage))
            fail(QStringLiteral("%1 with commas takes percentages after the hue").arg(function));
        CssColour colour;
        colour.space = space;
        setHue(colour, 0, args.values[0], function);
        setValue(colour, 1, args.values[1], 100, function);
        setValue(colour, 2, args.values[2], 100, function);
        // Only hsl() saturation gets a lower bound of 0; no upper bound is applied here, and hwb()
        // values are left as given.
        if (space == ColourSpace::Hsl)
            colour.coords[1] = std::max(colour.coords[1], 0.0);
        applyAlpha(colour, args.alpha, origin, function);
        return colour;
    }

    // lab(), lch(), oklab() and oklch(): lightness clamped into its range, chroma not below 0.
    CssColour labFunction(const QString& function, ColourSpace space, int depth) {
        static const QLatin1StringView labChannels[4] = {
            QLatin1StringView("l"), QLatin1StringView("a"), QLatin1StringView("b"),
            QLatin1StringView("alpha")};
        static const QLatin1StringView lchChannels[4] = {
            QLatin1StringView("l"), QLatin1StringView("c"), QLatin1StringView("h"),
            QLatin1StringView("alpha")};
        const bool polar = space == ColourSpace::Lch || space == ColourSpace::Oklch;
        const bool ok = space == ColourSpace::Oklab || space == ColourSpace::Oklch;
        const std::optional<CssColour> origin = originIfRelative(space, depth);
        const Arguments args =
            arguments(origin, polar ? lchChannels : labChannels, function, false);
        CssColour colour;
        colour.space = space;
        const double fullLightness = ok ? 1 : 100;
        setValue(colour, 0, args.values[0], fullLightness, function);
        colour.coords[0] = std::clamp(colour.coords[0], 0.0, fullLightness);
        if (polar) {
            setValue(colour, 1, args.values[1], ok ? 0.4 : 150, function);
            colour.coords[1] = std::max(colour.coords[1], 0.0);
            setHue(colour, 2, args.values[2], function);
        } else {
            setValue(colour, 1, args.values[1], ok ? 0.4 : 125, function);
            setValue(colour, 2, args.values[2], ok ? 0.4 : 125, function);
        }
        applyAlpha(colour, args.alpha, origin, function);
        return colour;
    }

    // "xyz" is read as xyz-d65.
    static std::optional<ColourSpace> predefinedSpace(QStringView name) {
        static const std::pair<QLatin1StringView, ColourSpace> spaces[] = {
            {QLatin1StringView("srgb"), ColourSpace::Srgb},
            {QLatin1StringView("srgb-linear"), ColourSpace::SrgbLinear},
            {QLatin1StringView("display-p3"), ColourSpace::DisplayP3},
            {QLatin1StringView("a98-rgb"), ColourSpace::A98Rgb},
            {QLatin1StringView("prophoto-rgb"), ColourSpace::ProphotoRgb},
            {QLatin1StringView("rec2020"), ColourSpace::Rec2020},
            {QLatin1StringView("xyz"), ColourSpace::XyzD65},
            {QLatin1StringView("xyz-d50"), ColourSpace::XyzD50},
            {QLatin1StringView("xyz-d65"), ColourSpace::XyzD65},
        };
        for (const auto& [spaceName, space] : spaces) {
            if (equalsAscii(name, spaceName))
                return space;
        }
        return std::nullopt;
    }

    ColourSpace colorSpaceName(const QString& function) {
        const Token token = take();
        if (token.kind != TokenKind::Ident)
            fail(QStringLiteral("%1 starts with its colour space").arg(function));
        if (const std::optional<ColourSpace> space = predefinedSpace(token.text))
            return *space;
        // Names beginning with "--" get their own message, since such a space is defined by the
        // page.
        if (token.text.startsWith(u"--"))
            fail(QStringLiteral("%1: the colour space %2 comes from the page's @color-profile")
                     .arg(function, shownInput(token.text)));
        fail(QStringLiteral("%1 knows no colour space \"%2\"")
                 .arg(function, shownInput(token.text)));
    }

    // "from" comes before the space name, so the origin is read first and converted once the space
    // is known. Every component reads 100% as 1 and is not clamped, so values outside 0..1 are
    // kept.
    CssColour colorFunction(int depth) {
        static const QLatin1StringView rgbChannels[4] = {
            QLatin1StringView("r"), QLatin1StringView("g"), QLatin1StringView("b"),
            QLatin1StringView("alpha")};
        static const QLatin1StringView xyzChannels[4] = {
            QLatin1StringView("x"), QLatin1StringView("y"), QLatin1StringView("z"),
            QLatin1StringView("alpha")};
        const QString function = QStringLiteral("color()");
        std::optional<CssColour> relativeTo;
        if (m_token.kind == TokenKind::Ident &&
            equalsAscii(m_token.text, QLatin1StringView("from"))) {
            advance();
            relativeTo = colourAt(depth + 1);
        }
        const ColourSpace space = colorSpaceName(function);
        std::optional<CssColour> origin;
        if (relativeTo) {
            origin = CssColour{};
            origin->space = space;
            origin->coords = relativeTo->in(space);
            origin->alpha = relativeTo->alphaValue();
        }
        // XYZ spaces name their channels x, y and z; every other space here uses r, g and b.
        const bool xyz = space == ColourSpace::XyzD50 || space == ColourSpace::XyzD65;
        const Arguments args = arguments(origin, xyz ? xyzChannels : rgbChannels, function, false);
        CssColour colour;
        colour.space = space;
        for (int i = 0; i < 3; ++i)
            setValue(colour, i, args.values[i], 1, function);
        applyAlpha(colour, args.alpha, origin, function);
        return colour;
    }

    // color-mix(in <space> [<hue> hue], <colour> [<percentage>], <colour> [<percentage>])
    CssColour colorMix(int depth) {
        // The predefined spaces are tried first and then the polar and Lab spaces; no name appears
        // in both lists.
        const QString function = QStringLiteral("color-mix()");
        const Token in = take();
        if (in.kind != TokenKind::Ident || !equalsAscii(in.text, QLatin1StringView("in")))
            fail(QStringLiteral("color-mix() starts with \"in\" and a colour space"));
        const Token spaceName = take();
        std::optional<ColourSpace> space;
        if (spaceName.kind == TokenKind::Ident) {
            static const std::pair<QLatin1StringView, ColourSpace> spaces[] = {
                {QLatin1StringView("lab"), ColourSpace::Lab},
                {QLatin1StringView("oklab"), ColourSpace::Oklab},
                {QLatin1StringView("lch"), ColourSpace::Lch},
                {QLatin1StringView("oklch"), ColourSpace::Oklch},
                {QLatin1StringView("hsl"), ColourSpace::Hsl},
                {QLatin1StringView("hwb"), ColourSpace::Hwb},
            };
            space = predefinedSpace(spaceName.text);
            for (const auto& [name, candidate] : spaces) {
                if (equalsAscii(spaceName.text, name))
                    space = candidate;
            }
        }
        if (!space)
            fail(QStringLiteral("color-mix() knows no colour space \"%1\"")
                     .arg(shownInput(spaceName.text)));
        HueArc arc = HueArc::Shorter;
        // A hue arc is read only when an identifier follows the space, and only for spaces with a
        // hue component.
        if (m_token.kind == TokenKind::Ident) {
            if (hueIndexOf(*space) < 0)
                fail(QStringLiteral("color-mix(): only hsl, hwb, lch and oklch take a hue arc"));
            static const std::pair<QLatin1StringView, HueArc> arcs[] = {
                {QLatin1StringView("shorter"), HueArc::Shorter},
                {QLatin1StringView("longer"), HueArc::Longer},
                {QLatin1StringView("increasing"), HueArc::Increasing},
                {QLatin1StringView("decreasing"), HueArc::Decreasing},
            };
            const Token arcName = take();
            bool known = false;
            for (const auto& [name, candidate] : arcs) {
                if (equalsAscii(arcName.text, name)) {
                    arc = candidate;
                    known = true;
                }
            }
            const Token hue = take();
            if (!known || hue.kind != TokenKind::Ident ||
                !equalsAscii(hue.text, QLatin1StringView("hue")))
                fail(QStringLiteral("color-mix(): the hue arc is shorter, longer, increasing or "
                                    "decreasing, then \"hue\""));
        }
        // Each share is read with its colour by mixPart, before or after it.
        if (!takeIf(TokenKind::Comma))
            fail(QStringLiteral("color-mix() takes a comma after its colour space"));
        std::optional<double> firstShare;
        const CssColour first = mixPart(firstShare, depth);
        if (!takeIf(TokenKind::Comma))
            fail(QStringLiteral("color-mix() takes two colours, with a comma between them"));
        std::optional<double> secondShare;
        const CssColour second = mixPart(secondShare, depth);
        expectClose(function);
        // With no shares both are 50. With one share the other is 100 minus it, so "red 30%, blue"
        // gives 30 and 70. With both given they stay as written.
        double p1 = firstShare.value_or(secondShare ? 100 - *secondShare : 50);
        double p2 = secondShare.value_or(100 - p1);
        const double sum = p1 + p2;
        if (sum <= 0)
            fail(QStringLiteral("color-mix(): the percentages add up to 0%"));
        // Shares summing under 100 are normalised and scale the alpha: "red 20%, blue 30%" gives
        // the second colour a weight of 30/50 = 0.6 and an alpha factor of 0.5. Sums over 100 are
        // only normalised.
        const double alphaFactor = sum < 100 ? sum / 100 : 1;
        return mixColours(first, second, p2 / sum, *space, arc, alphaFactor);
    }

    // A colour and its optional percentage, in either order.
    CssColour mixPart(std::optional<double>& share, int depth) {
        if (m_token.kind == TokenKind::Percentage)
            share = take().value;
        const CssColour colour = colourAt(depth + 1);
        if (!share && m_token.kind == TokenKind::Percentage)
            share = take().value;
        if (share && (*share < 0 || *share > 100))
            fail(QStringLiteral("color-mix(): a percentage lies from 0% to 100%"));
        return colour;
    }

    Tokenizer m_tokens;
    // The lookahead: the next token not yet consumed.
    Token m_token;
};

} // namespace

// On failure only problem is filled. Exceptions other than Failure are not caught here.
CssReading readCssColour(QStringView text) {
    CssReading reading;
    try {
        reading.colour = Reader(text).whole();
    } catch (const Failure& failure) {
        reading.problem = failure.reason;
    }
    return reading;
}

} // namespace chromwick
