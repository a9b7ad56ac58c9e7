/*
 * Finds the colours written in one CSS declaration's value and gathers those whose sRGB code
 * leaves something out. coloursInValue runs a ValueReader once over the value, which sends each
 * hash, number, word and escape to its own reader. Each colour found becomes a ValueColour, with
 * its text, its reading and the line it starts on, and is handed to the caller's callback in
 * written order. Only advance() raises the line count, so all steps that can pass a line end go
 * through it. LeftOutColours takes such ValueColours afterwards, keeps the first kShown in full,
 * counts the rest, and turns them into the message text.
 */
#include "store/cssvaluecolours.h"

#include "colour/cssnames.h"
#include "colour/webcolour.h"
#include "store/palettesyntaxerror.h"
#include "store/showninput.h"

#include <array>

namespace chromwick {

namespace {

// Bytes of 0x80 and above count as word bytes, so a UTF-8 sequence stays inside one word.
bool isWordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '_' || u >= 0x80;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// -1 marks a byte that is no hex digit; opaqueCode relies on isHexWord having ruled this out
// first.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// An empty word is refused, so a lone "#" before a space or ";" is passed over, not an error.
bool isHexWord(QByteArrayView word) {
    for (char c : word) {
        if (hexValue(c) < 0)
            return false;
    }
    return !word.isEmpty();
}

constexpr std::array kColourFunctions{"rgb", "rgba",  "hsl",   "hsla",  "hwb",      "lab",
                                      "lch", "oklab", "oklch", "color", "color-mix"};

// The name is compared without regard to case, so "RGB(" counts as well.
bool isColourFunction(QByteArrayView name) {
    for (const char* function : kColourFunctions) {
        if (name.compare(QByteArrayView(function), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A colour that only a page can resolve: the text leans on a custom property, the environment
// or an attribute.
bool leansOnThePage(QByteArrayView text) {
    // The test matches anywhere in the text, so a var() nested inside color-mix() also counts.
    const QByteArray lower = text.toByteArray().toLower();
    return lower.contains("var(") || lower.contains("env(") || lower.contains("attr(");
}

QString shownWritten(QByteArrayView written) {
    return shownInput(QString::fromUtf8(written));
}

// Walks a declaration's value once, counting lines as it goes.
class ValueReader {
public:
    // m_take is held by reference, so the reader must not outlive the callback it was given.
    ValueReader(QByteArrayView value, int line, const std::function<void(const ValueColour&)>& take)
        : m_value(value), m_line(line), m_take(take) {}

    void read() {
        while (m_at < m_value.size()) {
            const char c = m_value[m_at];
            // The hash test comes first; a digit or "." plus digit starts a number, whose unit
            // letters are skipped with it rather than read as a name.
            if (c == '#')
                readHash();
            else if (isDigit(c) || (c == '.' && isDigit(peek(1))))
                skipWord(); // a number and its unit ("1.5px") hold no colour name
            else if (isWordByte(c))
                readName();
            else if (c == '\\')
                m_at += 2; // an escaped character stands for itself
            else
                advance();
        }
    }

private:
    // Past the end this gives '\0', so look-ahead checks never index beyond the value.
    char peek(qsizetype ahead) const {
        return m_at + ahead < m_value.size() ? m_value[m_at + ahead] : '\0';
    }

    void advance() {
        const char c = m_value[m_at++];
        // CR LF counts once: for "a\r\nb" the CR sees LF next and is not counted, then the LF is.
        if (c == '\n' || (c == '\r' && peek(0) != '\n'))
            ++m_line;
    }

    QByteArrayView word() {
        const qsizetype start = m_at;
        while (m_at < m_value.size() && isWordByte(m_value[m_at]))
            ++m_at; // word bytes are no line ends
        return m_value.sliced(start, m_at - start);
    }

    void skipWord() {
        while (m_at < m_value.size() && (isWordByte(m_value[m_at]) || m_value[m_at] == '.'))
            ++m_at;
    }

    void readHash() {
        // start points at the "#", so written keeps the hash while digits leaves it out.
        const qsizetype start = m_at++;
        const QByteArrayView digits = word();
        if (!isHexWord(digits))
            return; // a reference such as url(#shadow), not a colour
        const QByteArrayView written = m_value.sliced(start, m_at - start);
        // "#abc" and "#aabbcc" take the fast opaque path; "#abcd" and "#aabbccdd" carry alpha and
        // go through readColourCode.
        if (digits.size() == 3 || digits.size() == 6) {
            takeCode(written, opaqueCode(digits));
        } else if (digits.size() == 4 || digits.size() == 8) {
            takeReading(written, readColourCode(QString::fromLatin1(written)), m_line);
        } else {
            // Hex words of 1, 2, 5, 7 or more than 8 digits end up here, for example "#12345".
            throw PaletteSyntaxError(
                m_line, QStringLiteral("\"#%1\" is not a colour: #RGB, #RGBA, #RRGGBB or "
                                       "#RRGGBBAA expected.")
                            .arg(shownWritten(digits)));
        }
    }

    // #RGB or #RRGGBB, read at once: the common case of a long file.
    static ColorValue opaqueCode(QByteArrayView digits) {
        int channels[3];
        const bool shortForm = digits.size() == 3;
        for (int i = 0; i < 3; ++i) {
            // A short digit times 17 doubles it: 'a' (10) gives 170, which is 0xAA. For "ff8000"
            // the channels are 255, 128 and 0.
            channels[i] = shortForm ? hexValue(digits[i]) * 17
                                    : hexValue(digits[2 * i]) * 16 + hexValue(digits[2 * i + 1]);
        }
        return makeColor(channels[0], channels[1], channels[2]);
    }

    void readName() {
        const qsizetype start = m_at;
        const QByteArrayView name = word();
        // Only a "(" straight after the name makes a function; for other functions just the "(" is
        // stepped over, so the reader goes on inside them.
        if (peek(0) == '(') {
            if (isColourFunction(name))
                readFunction(start);
            else
                ++m_at; // the colours inside other functions count
            return;
        }
        const QString text = QString::fromUtf8(name);
        if (namedCssColour(text) || text.compare(u"transparent", Qt::CaseInsensitive) == 0)
            takeReading(name, readColourCode(text), m_line);
    }

    // From the function's name to its closing parenthesis, read as one colour.
    void readFunction(qsizetype start) {
        // The line is captured first because advance() raises m_line across line ends inside the
        // function; the colour is reported at the line where it starts.
        const int line = m_line;
        int depth = 0;
        // m_at is at the "(" on entry, so depth is 1 after the first pass; an escaped byte is
        // skipped, so "\)" does not close the function.
        do {
            const char c = m_value[m_at];
            if (c == '(')
                ++depth;
            else if (c == ')')
                --depth;
            else if (c == '\\' && m_at + 1 < m_value.size())
                ++m_at;
            advance();
        } while (depth > 0 && m_at < m_value.size());
        const QByteArrayView written = m_value.sliced(start, m_at - start);
        // The end of the value was reached with a parenthesis still open.
        if (depth > 0) {
            throw PaletteSyntaxError(line, QStringLiteral("\"%1\" is not a colour: its \"(\" is "
                                                          "never closed.")
                                               .arg(shownWritten(written)));
        }
        const ColourCodeReading reading = readColourCode(QString::fromUtf8(written));
        if (reading.colour) {
            takeReading(written, reading, line);
        } else if (!leansOnThePage(written)) {
            throw PaletteSyntaxError(line, QStringLiteral("\"%1\" is not a colour: %2")
                                               .arg(shownWritten(written), reading.problem));
        }
    }

    void takeCode(QByteArrayView written, ColorValue code) {
        ValueColour colour;
        colour.reading.code = code;
        // An empty CssColour marks the reading as a colour, although readColourCode was never
        // called.
        colour.reading.colour = CssColour{};
        colour.written = written;
        colour.line = m_line;
        m_take(colour);
    }

    void takeReading(QByteArrayView written, const ColourCodeReading& reading, int line) {
        ValueColour colour;
        colour.reading = reading;
        colour.written = written;
        colour.line = line;
        m_take(colour);
    }

    QByteArrayView m_value;
    qsizetype m_at = 0;
    int m_line;
    const std::function<void(const ValueColour&)>& m_take;
};

} // namespace

void coloursInValue(QByteArrayView value, int line,
                    const std::function<void(const ValueColour&)>& take) {
    ValueReader(value, line, take).read();
}

void LeftOutColours::add(const ValueColour& colour) {
    // A reading without notes leaves nothing out and is not counted.
    QStringList notes = codeNotes(colour.reading);
    if (notes.isEmpty())
        return;
    // m_count counts every colour with notes, but only the first kShown are stored.
    if (m_count++ < kShown)
        m_first.push_back({shownWritten(colour.written), notes, colour.reading.code, colour.line});
}

QString LeftOutColours::lines() const {
    QStringList lines;
    for (const Shown& colour : m_first) {
        lines.append(QStringLiteral("line %1: %2: %3, #%4 kept")
                         .arg(colour.line)
                         .arg(colour.written, colour.notes.join(QStringLiteral("; ")),
                              webCodeOf(colour.code)));
    }
    // With 25 colours, 20 lines are shown and then "… and 5 more".
    if (m_count > kShown)
        lines.append(QStringLiteral("… and %1 more").arg(m_count - kShown));
    return lines.join(u'\n');
}

QString LeftOutColours::message(const QString& fileName) const {
    // The count includes the colours that lines() does not show in full.
    return QStringLiteral("%1 of the colours of \"%2\" are kept as their sRGB codes, without "
                          "what those leave out:\n%3")
        .arg(m_count)
        .arg(shownInput(fileName, kMaxShownPathCharacters), lines());
}

} // namespace chromwick
