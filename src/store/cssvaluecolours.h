#pragma once
// The colours written in one CSS declaration's value, in every CSS form: hash codes of 3, 4, 6
// or 8 digits, the colour functions (rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(),
// color(), color-mix() and the legacy rgba()/hsla()), the named colours and "transparent".
// Colours inside other functions count ("linear-gradient(red, #fff)"); a hash that is no hex
// word ("url(#shadow)") is no colour, nor is a word that names none. What has no colour without
// a page is passed over: currentcolor, system colours, and a colour function built on var(),
// env() or attr().
#include "colour/colourcode.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace chromwick {

struct ValueColour {
    ColourCodeReading reading; // its sRGB code, and what the code leaves out
    QByteArrayView written;    // as the file writes it (valid while it is handed on)
    int line = 0;
};

// `value` is the declaration's value as UTF-8, with its comments and strings already taken out
// (their line ends kept); `line` is the line it starts on. Lines end in LF, CR LF or a lone CR.
// Throws PaletteSyntaxError with the line for a hash of hex digits of another length and for a
// colour function that is no colour.
// Each colour is handed to `take` in the order written.
void coloursInValue(QByteArrayView value, int line,
                    const std::function<void(const ValueColour&)>& take);

// The colours whose code leaves something out (an alpha, the gamut), for the one message after
// a file is read: the first ones kept in full, the rest counted.
class LeftOutColours {
public:
    // Kept when its code leaves something out; passed over otherwise.
    void add(const ValueColour& colour);
    bool isEmpty() const { return m_count == 0; }
    qsizetype count() const { return m_count; }
    // One line a colour: "line 3: oklch(70% 0.4 150): outside sRGB: brought into it by gamut
    // mapping, #00C73B kept", at most kShown of them, then "… and N more".
    QString lines() const;
    // The message after Open: how many colours of the file are kept as sRGB codes, and lines().
    QString message(const QString& fileName) const;

    static constexpr int kShown = 20;

private:
    struct Shown {
        QString written;
        QStringList notes;
        ColorValue code;
        int line;
    };
    std::vector<Shown> m_first;
    qsizetype m_count = 0;
};

} // namespace chromwick
