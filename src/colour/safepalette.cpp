/*
 * Holds the web-safe codes in grid order and proposes, for any colour, the web-safe colours around
 * it. safePaletteCode and safePaletteIndexOf map between a grid position and its code through the
 * one table. safeSuggestions works channel by channel: safeLevelsAround brackets each channel
 * between two levels, nearestLevel picks one, and the three colours so built are compared to
 * choose which cells get a code.
 */
#include "colour/safepalette.h"

#include <cstdlib>
#include <tuple>

namespace chromwick {

namespace {

// The display order of the safe colours grid, six codes to a row. It follows the hue
// bands of the grid, not a formula, so it is spelled out in full.
constexpr const char16_t* kPalette[kSafePaletteSize] = {
    u"FFFFCC", u"FFFF99", u"FFFF66", u"FFFF33", u"FFFF00", u"CCCC00", // 0
    u"FFCC66", u"FFCC00", u"FFCC33", u"CC9900", u"CC9933", u"996600", // 1
    u"FF9900", u"FF9933", u"CC9966", u"CC6600", u"996633", u"663300", // 2
    u"FFCC99", u"FF9966", u"FF6600", u"CC6633", u"993300", u"660000", // 3
    u"FF6633", u"CC3300", u"FF3300", u"FF0000", u"CC0000", u"990000", // 4
    u"FFCCCC", u"FF9999", u"FF6666", u"FF3333", u"FF0033", u"CC0033", // 5
    u"CC9999", u"CC6666", u"CC3333", u"993333", u"990033", u"330000", // 6
    u"FF6699", u"FF3366", u"FF0066", u"CC3366", u"996666", u"663333", // 7
    u"FF99CC", u"FF3399", u"FF0099", u"CC0066", u"993366", u"660033", // 8
    u"FF66CC", u"FF00CC", u"FF33CC", u"CC6699", u"CC0099", u"990066", // 9
    u"FFCCFF", u"FF99FF", u"FF66FF", u"FF33FF", u"FF00FF", u"CC3399", // 10
    u"CC99CC", u"CC66CC", u"CC00CC", u"CC33CC", u"990099", u"993399", // 11
    u"CC66FF", u"CC33FF", u"CC00FF", u"9900CC", u"996699", u"660066", // 12
    u"CC99FF", u"9933CC", u"9933FF", u"9900FF", u"660099", u"663366", // 13
    u"9966CC", u"9966FF", u"6600CC", u"6633CC", u"663399", u"330033", // 14
    u"CCCCFF", u"9999FF", u"6633FF", u"6600FF", u"330099", u"330066", // 15
    u"9999CC", u"6666FF", u"6666CC", u"666699", u"333399", u"333366", // 16
    u"3333FF", u"3300FF", u"3300CC", u"3333CC", u"000099", u"000066", // 17
    u"6699FF", u"3366FF", u"0000FF", u"0000CC", u"0033CC", u"000033", // 18
    u"0066FF", u"0066CC", u"3366CC", u"0033FF", u"003399", u"003366", // 19
    u"99CCFF", u"3399FF", u"0099FF", u"6699CC", u"336699", u"006699", // 20
    u"66CCFF", u"33CCFF", u"00CCFF", u"3399CC", u"0099CC", u"003333", // 21
    u"99CCCC", u"66CCCC", u"339999", u"669999", u"006666", u"336666", // 22
    u"CCFFFF", u"99FFFF", u"66FFFF", u"33FFFF", u"00FFFF", u"00CCCC", // 23
    u"99FFCC", u"66FFCC", u"33FFCC", u"00FFCC", u"33CCCC", u"009999", // 24
    u"66CC99", u"33CC99", u"00CC99", u"339966", u"009966", u"006633", // 25
    u"66FF99", u"33FF99", u"00FF99", u"33CC66", u"00CC66", u"009933", // 26
    u"99FF99", u"66FF66", u"33FF66", u"00FF66", u"339933", u"006600", // 27
    u"CCFFCC", u"99CC99", u"66CC66", u"669966", u"336633", u"003300", // 28
    u"33FF33", u"00FF33", u"00FF00", u"00CC00", u"33CC33", u"00CC33", // 29
    u"66FF00", u"66FF33", u"33FF00", u"33CC00", u"339900", u"009900", // 30
    u"CCFF99", u"99FF66", u"66CC00", u"66CC33", u"669933", u"336600", // 31
    u"99FF00", u"99FF33", u"99CC66", u"99CC00", u"99CC33", u"669900", // 32
    u"CCFF66", u"CCFF00", u"CCFF33", u"CCCC99", u"666633", u"333300", // 33
    u"CCCC66", u"CCCC33", u"999966", u"999933", u"999900", u"666600", // 34
    u"FFFFFF", u"CCCCCC", u"999999", u"666666", u"333333", u"000000", // 35
};

// The levels safeSuggestions moves each channel to, 51 apart.
constexpr int kSafeLevels[6] = {0, 51, 102, 153, 204, 255};

// Takes the lower level when the value is at least as close to it. Integer channels and levels 51
// apart leave no real tie, except 0, where both levels are 0.
int nearestLevel(int value, int upper, int lower) {
    return std::abs(value - lower) <= std::abs(upper - value) ? lower : upper;
}

} // namespace

// An out-of-range position gives an empty text instead of reading past the table.
QString safePaletteCode(int position) {
    if (position < 0 || position >= kSafePaletteSize)
        return {};
    return QString::fromUtf16(kPalette[position]);
}

// A linear scan that compares the whole text, so "#FFFFCC" or a code with spaces gives -1.
int safePaletteIndexOf(QStringView text) {
    for (int i = 0; i < kSafePaletteSize; ++i) {
        if (text.compare(QStringView(kPalette[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The first level not below the value is the upper one, the level before it the lower. Example:
// 100 gives (102, 51); a value on a level is its own upper, so 51 gives (51, 0) and 0 gives (0,
// 0).
std::pair<int, int> safeLevelsAround(int value) {
    int lower = 0;
    for (int level : kSafeLevels) {
        if (value <= level)
            return {level, lower};
        lower = level;
    }
    return {0, 0}; // not reached for channel values 0..255
}

std::array<QString, 3> safeSuggestions(ColorValue colour) {
    const int channels[3] = {redOf(colour), greenOf(colour), blueOf(colour)};
    int nearest[3], upper[3], lower[3];
    for (int i = 0; i < 3; ++i) {
        std::tie(upper[i], lower[i]) = safeLevelsAround(channels[i]);
        nearest[i] = nearestLevel(channels[i], upper[i], lower[i]);
    }
    const ColorValue own = makeColor(channels[0], channels[1], channels[2]);
    const ColorValue n = makeColor(nearest[0], nearest[1], nearest[2]);
    const ColorValue u = makeColor(upper[0], upper[1], upper[2]);
    const ColorValue l = makeColor(lower[0], lower[1], lower[2]);

    // Every channel already sits on a level: the colour is web-safe and all three cells stay
    // empty.
    if (n == own)
        return {};
    // The nearest colour already took the upper level in every channel, so only the lower colour
    // is offered after it. Example: (100, 100, 100) gives 666666, 333333 and an empty third cell.
    if (n == u)
        return {webCodeOf(n), webCodeOf(l), QString()};
    if (n == l)
        return {webCodeOf(n), webCodeOf(u), QString()};
    return {webCodeOf(n), webCodeOf(u), webCodeOf(l)};
}

} // namespace chromwick
