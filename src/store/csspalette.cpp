#include "store/csspalette.h"

#include "colour/webcolour.h"
#include "store/blockwriter.h"
#include "store/colourbytes.h"
#include "store/palettesyntaxerror.h"
#include "store/showninput.h"
#include "store/textencoding.h"

#include <vector>

namespace chromwick {

namespace {

struct HashWord {
    QByteArray word; // what follows the "#"
    int line = 0;
};

bool isWordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '_' || u >= 0x80;
}

bool isHexDigits(const QByteArray& word) {
    for (char c : word) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return !word.isEmpty();
}

// Reads the text once, byte by byte, keeping the line number.
class CssScanner {
public:
    explicit CssScanner(const QByteArray& bytes) : m_bytes(bytes) {}

    TextList colours() {
        while (m_at < m_bytes.size()) {
            const char c = m_bytes[m_at];
            if (c == '/' && peek(1) == '*')
                skipComment();
            else if (c == '"' || c == '\'')
                skipString(c);
            else if (c == '#')
                takeHashWord();
            else
                step(c);
        }
        if (!m_openLines.empty())
            throw PaletteSyntaxError(m_openLines.back(),
                                     QStringLiteral("This \"{\" is never closed."));
        endSegment(true);
        return m_colours;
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
        advance();
        advance();
        while (m_at < m_bytes.size() && !(m_bytes[m_at] == '*' && peek(1) == '/'))
            advance();
        if (m_at >= m_bytes.size())
            throw PaletteSyntaxError(start, QStringLiteral("This comment is never closed."));
        advance();
        advance();
    }

    void skipString(char quote) {
        const int start = m_line;
        advance();
        while (m_at < m_bytes.size() && m_bytes[m_at] != quote) {
            const char c = m_bytes[m_at];
            if (c == '\n' || c == '\r')
                break;
            if (c == '\\' && m_at + 1 < m_bytes.size())
                advance();
            advance();
        }
        if (m_at >= m_bytes.size() || m_bytes[m_at] != quote)
            throw PaletteSyntaxError(start, QStringLiteral("This string is never closed."));
        advance();
    }

    void takeHashWord() {
        advance();
        const qsizetype start = m_at;
        while (m_at < m_bytes.size() && isWordByte(m_bytes[m_at]))
            ++m_at; // word bytes are no line ends
        m_pending.push_back({m_bytes.mid(start, m_at - start), m_line});
    }

    // The hash words since the last "{", "}" or ";": colours when they were a declaration.
    void endSegment(bool declaration) {
        if (declaration) {
            for (const HashWord& hash : m_pending)
                takeColour(hash);
        }
        m_pending.clear();
    }

    void takeColour(const HashWord& hash) {
        if (!isHexDigits(hash.word))
            return; // a reference such as url(#shadow), not a colour
        const QString digits = QString::fromLatin1(hash.word).toUpper();
        if (digits.size() == 6) {
            m_colours.append(digits);
        } else if (digits.size() == 3) {
            QString doubled;
            for (QChar c : digits)
                doubled += QString(2, c);
            m_colours.append(doubled);
        } else {
            throw PaletteSyntaxError(
                hash.line, QStringLiteral("\"#%1\" is not a colour: #RGB or #RRGGBB expected.")
                               .arg(shownInput(QString::fromLatin1(hash.word))));
        }
    }

    const QByteArray& m_bytes;
    qsizetype m_at = 0;
    int m_line = 1;
    std::vector<int> m_openLines; // where each open "{" stands
    std::vector<HashWord> m_pending;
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

TextList readCssPalette(const QByteArray& bytes) {
    return CssScanner(utf8BytesOf(fileTextOf(bytes))).colours();
}

} // namespace chromwick
