#include "store/csspalette.h"

#include "colour/webcolour.h"
#include "store/blockwriter.h"
#include "store/colourbytes.h"
#include "store/cssvaluecolours.h"
#include "store/palettesyntaxerror.h"
#include "store/showninput.h"
#include "store/textencoding.h"

#include <vector>

namespace chromwick {

namespace {

// Reads the text once, byte by byte, keeping the line number. Comments and strings are blanked
// where they stand (their line ends kept), so that each declaration is a piece of the text.
class CssScanner {
public:
    CssScanner(QByteArray bytes, LeftOutColours* leftOut)
        : m_bytes(std::move(bytes)), m_leftOut(leftOut) {}

    TextList colours() {
        while (m_at < m_bytes.size()) {
            const char c = m_bytes[m_at];
            if (c == '/' && peek(1) == '*')
                skipComment();
            else if (c == '"' || c == '\'')
                skipString(c);
            else
                step(c);
        }
        if (!m_openLines.empty())
            throw PaletteSyntaxError(m_openLines.back(),
                                     QStringLiteral("This \"{\" is never closed."));
        endSegment(true);
        return std::move(m_colours);
    }

private:
    char peek(qsizetype ahead) const {
        return m_at + ahead < m_bytes.size() ? m_bytes[m_at + ahead] : '\0';
    }

    // Moves past one byte, counting CR LF, lone CR and LF as line ends.
    void advance() {
        const char c = m_bytes[m_at++];
        if (c == '\n' || (c == '\r' && (m_at >= m_bytes.size() || m_bytes[m_at] != '\n')))
            ++m_line;
    }

    // The same, blanking the byte unless it ends a line.
    void blankAndAdvance() {
        char& c = m_bytes[m_at];
        const bool lineEnd = c == '\n' || c == '\r';
        advance();
        if (!lineEnd)
            c = ' ';
    }

    void step(char c) {
        if (c == '\\') { // an escaped character stands for itself
            advance();
            if (m_at < m_bytes.size())
                advance();
            return;
        }
        if (c == '{') {
            endSegment(false); // a selector or an at-rule's prelude
            m_openLines.push_back(m_line);
        } else if (c == '}') {
            if (m_openLines.empty())
                throw PaletteSyntaxError(m_line, QStringLiteral("This \"}\" closes nothing."));
            endSegment(true);
            m_openLines.pop_back();
        } else if (c == ';') {
            endSegment(true);
        }
        advance();
    }

    void skipComment() {
        const int start = m_line;
        blankAndAdvance();
        blankAndAdvance();
        while (m_at < m_bytes.size() && !(m_bytes[m_at] == '*' && peek(1) == '/'))
            blankAndAdvance();
        if (m_at >= m_bytes.size())
            throw PaletteSyntaxError(start, QStringLiteral("This comment is never closed."));
        blankAndAdvance();
        blankAndAdvance();
    }

    void skipString(char quote) {
        const int start = m_line;
        blankAndAdvance();
        while (m_at < m_bytes.size() && m_bytes[m_at] != quote) {
            const char c = m_bytes[m_at];
            if (c == '\n' || c == '\r')
                break;
            if (c == '\\' && m_at + 1 < m_bytes.size())
                blankAndAdvance();
            blankAndAdvance();
        }
        if (m_at >= m_bytes.size() || m_bytes[m_at] != quote)
            throw PaletteSyntaxError(start, QStringLiteral("This string is never closed."));
        blankAndAdvance();
    }

    // The text since the last "{", "}" or ";" (the one at m_at): its colours when it was a
    // declaration, read from its value (after the property's name and ":").
    void endSegment(bool declaration) {
        if (declaration) {
            QByteArrayView segment(m_bytes.constData() + m_segmentStart, m_at - m_segmentStart);
            int line = m_segmentLine;
            if (const qsizetype colon = segment.indexOf(':'); colon >= 0) {
                line += lineEndsIn(segment.first(colon));
                segment = segment.sliced(colon + 1);
            }
            coloursInValue(segment, line, [this](const ValueColour& colour) {
                char code[6];
                putWebCode(code, colour.reading.code);
                m_colours.appendLatin1(code, 6);
                if (m_leftOut)
                    m_leftOut->add(colour);
            });
        }
        m_segmentStart = m_at + 1;
        m_segmentLine = m_line;
    }

    static int lineEndsIn(QByteArrayView text) {
        int count = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            count += text[i] == '\n' ||
                     (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'));
        }
        return count;
    }

    QByteArray m_bytes;
    LeftOutColours* m_leftOut;
    qsizetype m_at = 0;
    int m_line = 1;
    qsizetype m_segmentStart = 0;
    int m_segmentLine = 1;
    std::vector<int> m_openLines; // where each open "{" stands
    TextList m_colours;
};

} // namespace

namespace {

constexpr char kRuleStart[] = ":root {\n";
constexpr char kRuleEnd[] = "}\n";
constexpr char kPropertyStart[] = "  --colour-";
constexpr char kPropertyValue[] = ": #";
constexpr char kPropertyEnd[] = ";\n";
// "  --colour-N: #RRGGBB;\n" without the digits of N.
constexpr qint64 kPropertySize =
    sizeof kPropertyStart - 1 + sizeof kPropertyValue - 1 + 6 + sizeof kPropertyEnd - 1;

} // namespace

namespace {

// "  --colour-N: " and the colour in the form, for a form other than hex.
constexpr char kFormValue[] = ": ";
constexpr qint64 kFormPropertyRoom =
    sizeof kPropertyStart - 1 + 20 + sizeof kFormValue - 1 + kCssTextCapacity + sizeof kPropertyEnd;

char* putFormProperty(char* at, const DecimalCounter& number, ColorValue colour, CssForm form) {
    at = putText(at, kPropertyStart);
    at = number.put(at);
    at = putText(at, kFormValue);
    at += writeCssForm(cssColourOf(colour), form, at);
    return putText(at, kPropertyEnd);
}

} // namespace

qint64 cssPaletteSize(const TextList& entries, CssForm form) {
    qint64 size = qint64(sizeof kRuleStart - 1 + sizeof kRuleEnd - 1);
    if (form != CssForm::Hex) { // each colour's text has a length of its own
        char property[kFormPropertyRoom];
        DecimalCounter number;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            number.next();
            size += putFormProperty(property, number, colourFromWebCode(entries.at(i)), form) -
                    property;
        }
        return size;
    }
    const auto count = std::uint64_t(entries.size());
    // The numbers 1 to count, by their count of digits.
    for (std::uint64_t first = 1; first <= count; first *= 10) {
        const std::uint64_t last = std::min(count, first * 10 - 1);
        size += qint64(last - first + 1) * (kPropertySize + decimalLength(first));
    }
    return size;
}

void writeCssPalette(const TextList& entries, BlockWriter& out, CssForm form) {
    out.write(kRuleStart, sizeof kRuleStart - 1);
    DecimalCounter number;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        number.next();
        const ColorValue colour = colourFromWebCode(entries.at(i));
        if (form != CssForm::Hex) {
            out.wrote(putFormProperty(out.room(kFormPropertyRoom), number, colour, form));
            continue;
        }
        char* at = out.room(kPropertySize + 20);
        at = putText(at, kPropertyStart);
        at = number.put(at);
        at = putText(at, kPropertyValue);
        at = putWebCode(at, colour);
        out.wrote(putText(at, kPropertyEnd));
    }
    out.write(kRuleEnd, sizeof kRuleEnd - 1);
}

QByteArray writeCssPalette(const TextList& entries, CssForm form) {
    return bytesOf([&entries, form](BlockWriter& out) { writeCssPalette(entries, out, form); });
}

TextList readCssPalette(const QByteArray& bytes, LeftOutColours* leftOut) {
    return CssScanner(utf8BytesOf(fileTextOf(bytes)), leftOut).colours();
}

} // namespace chromwick
