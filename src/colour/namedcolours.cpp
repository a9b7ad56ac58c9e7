/*
 * Holds the named colour drop-down's rows as pairs of a code and a display name, and answers
 * questions about them by row or by code. Lookups by row are bounds-checked through inTable and
 * give an empty string outside the table. Lookups by code scan the rows in order with a
 * whole-text, case-insensitive match, so a code listed twice resolves to its first row.
 * colourKindOf and syncedNamedRow build on that scan: the first combines it with isWebSafe to
 * build a label, and the second uses a sync flag to choose the row the drop-down shows.
 */
#include "colour/namedcolours.h"

#include "colour/safepalette.h"

namespace chromwick {

namespace {

// Both texts are UTF-16 literals read straight into a QString; codes are compared ignoring case,
// so lower-case input matches.
struct NamedColour {
    const char16_t* code;
    const char16_t* name;
};

// The drop-down's order: ten runs of hues. LightSalmon closes the reds (row 5) and opens
// the oranges (row 16); lookups by code find row 5.
constexpr NamedColour kNamedColours[kNamedColourCount] = {
    {u"None", u"None"},
    {u"CD5C5C", u"IndianRed"},
    {u"F08080", u"LightCoral"},
    {u"FA8072", u"Salmon"},
    {u"E9967A", u"DarkSalmon"},
    {u"FFA07A", u"LightSalmon"},
    {u"DC143C", u"Crimson"},
    {u"FF0000", u"Red"},
    {u"B22222", u"FireBrick"},
    {u"8B0000", u"DarkRed"},
    {u"FFC0CB", u"Pink"},
    {u"FFB6C1", u"LightPink"},
    {u"FF69B4", u"HotPink"},
    {u"FF1493", u"DeepPink"},
    {u"C71585", u"MediumVioletRed"},
    {u"DB7093", u"PaleVioletRed"},
    {u"FFA07A", u"LightSalmon"},
    {u"FF7F50", u"Coral"},
    {u"FF6347", u"Tomato"},
    {u"FF4500", u"OrangeRed"},
    {u"FF8C00", u"DarkOrange"},
    {u"FFA500", u"Orange"},
    {u"FFD700", u"Gold"},
    {u"FFFF00", u"Yellow"},
    {u"FFFFE0", u"LightYellow"},
    {u"FFFACD", u"LemonChiffon"},
    {u"FAFAD2", u"LightGoldenrodYellow"},
    {u"FFEFD5", u"PapayaWhip"},
    {u"FFE4B5", u"Moccasin"},
    {u"FFDAB9", u"PeachPuff"},
    {u"EEE8AA", u"PaleGoldenrod"},
    {u"F0E68C", u"Khaki"},
    {u"BDB76B", u"DarkKhaki"},
    {u"E6E6FA", u"Lavender"},
    {u"D8BFD8", u"Thistle"},
    {u"DDA0DD", u"Plum"},
    {u"EE82EE", u"Violet"},
    {u"DA70D6", u"Orchid"},
    {u"FF00FF", u"Fuchsia (Magenta)"},
    {u"BA55D3", u"MediumOrchid"},
    {u"9370DB", u"MediumPurple"},
    {u"8A2BE2", u"BlueViolet"},
    {u"9400D3", u"DarkViolet"},
    {u"9932CC", u"DarkOrchid"},
    {u"8B008B", u"DarkMagenta"},
    {u"800080", u"Purple"},
    {u"4B0082", u"Indigo"},
    {u"6A5ACD", u"SlateBlue"},
    {u"483D8B", u"DarkSlateBlue"},
    {u"ADFF2F", u"GreenYellow"},
    {u"7FFF00", u"Chartreuse"},
    {u"7CFC00", u"LawnGreen"},
    {u"00FF00", u"Lime"},
    {u"32CD32", u"LimeGreen"},
    {u"98FB98", u"PaleGreen"},
    {u"90EE90", u"LightGreen"},
    {u"00FA9A", u"MediumSpringGreen"},
    {u"00FF7F", u"SpringGreen"},
    {u"3CB371", u"MediumSeaGreen"},
    {u"2E8B57", u"SeaGreen"},
    {u"228B22", u"ForestGreen"},
    {u"008000", u"Green"},
    {u"006400", u"DarkGreen"},
    {u"9ACD32", u"YellowGreen"},
    {u"6B8E23", u"OliveDrab"},
    {u"808000", u"Olive"},
    {u"556B2F", u"DarkOliveGreen"},
    {u"66CDAA", u"MediumAquamarine"},
    {u"8FBC8F", u"DarkSeaGreen"},
    {u"20B2AA", u"LightSeaGreen"},
    {u"008B8B", u"DarkCyan"},
    {u"008080", u"Teal"},
    {u"00FFFF", u"Aqua (Cyan)"},
    {u"E0FFFF", u"LightCyan"},
    {u"AFEEEE", u"PaleTurquoise"},
    {u"7FFFD4", u"Aquamarine"},
    {u"40E0D0", u"Turquoise"},
    {u"48D1CC", u"MediumTurquoise"},
    {u"00CED1", u"DarkTurquoise"},
    {u"5F9EA0", u"CadetBlue"},
    {u"4682B4", u"SteelBlue"},
    {u"B0C4DE", u"LightSteelBlue"},
    {u"B0E0E6", u"PowderBlue"},
    {u"ADD8E6", u"LightBlue"},
    {u"87CEEB", u"SkyBlue"},
    {u"87CEFA", u"LightSkyBlue"},
    {u"00BFFF", u"DeepSkyBlue"},
    {u"1E90FF", u"DodgerBlue"},
    {u"6495ED", u"CornflowerBlue"},
    {u"7B68EE", u"MediumSlateBlue"},
    {u"4169E1", u"RoyalBlue"},
    {u"0000FF", u"Blue"},
    {u"0000CD", u"MediumBlue"},
    {u"00008B", u"DarkBlue"},
    {u"000080", u"Navy"},
    {u"191970", u"MidnightBlue"},
    {u"FFF8DC", u"Cornsilk"},
    {u"FFEBCD", u"BlanchedAlmond"},
    {u"FFE4C4", u"Bisque"},
    {u"FFDEAD", u"NavajoWhite"},
    {u"F5DEB3", u"Wheat"},
    {u"DEB887", u"BurlyWood"},
    {u"D2B48C", u"Tan"},
    {u"BC8F8F", u"RosyBrown"},
    {u"F4A460", u"SandyBrown"},
    {u"DAA520", u"Goldenrod"},
    {u"B8860B", u"DarkGoldenrod"},
    {u"CD853F", u"Peru"},
    {u"D2691E", u"Chocolate"},
    {u"8B4513", u"SaddleBrown"},
    {u"A0522D", u"Sienna"},
    {u"A52A2A", u"Brown"},
    {u"800000", u"Maroon"},
    {u"FFFFFF", u"White"},
    {u"FFFAFA", u"Snow"},
    {u"F0FFF0", u"Honeydew"},
    {u"F5FFFA", u"MintCream"},
    {u"F0FFFF", u"Azure"},
    {u"F0F8FF", u"AliceBlue"},
    {u"F8F8FF", u"GhostWhite"},
    {u"F5F5F5", u"WhiteSmoke"},
    {u"FFF5EE", u"Seashell"},
    {u"F5F5DC", u"Beige"},
    {u"FDF5E6", u"OldLace"},
    {u"FFFAF0", u"FloralWhite"},
    {u"FFFFF0", u"Ivory"},
    {u"FAEBD7", u"AntiqueWhite"},
    {u"FAF0E6", u"Linen"},
    {u"FFF0F5", u"LavenderBlush"},
    {u"FFE4E1", u"MistyRose"},
    {u"DCDCDC", u"Gainsboro"},
    {u"D3D3D3", u"LightGrey"},
    {u"C0C0C0", u"Silver"},
    {u"A9A9A9", u"DarkGray"},
    {u"808080", u"Gray"},
    {u"696969", u"DimGray"},
    {u"778899", u"LightSlateGray"},
    {u"708090", u"SlateGray"},
    {u"2F4F4F", u"DarkSlateGray"},
    {u"000000", u"Black"},
};

// Guards every lookup by row, so negative or too-large rows, such as the -1 from namedColourRowOf,
// never index the table.
bool inTable(int row) {
    return row >= 0 && row < kNamedColourCount;
}

} // namespace

// Row 0 gives "None"; a row outside the table gives an empty string rather than failing.
QString namedColourCode(int row) {
    return inTable(row) ? QString::fromUtf16(kNamedColours[row].code) : QString();
}

QString namedColourName(int row) {
    return inTable(row) ? QString::fromUtf16(kNamedColours[row].name) : QString();
}

int namedColourRowOf(QStringView text) {
    // Scans every row in order and stops at the first match, so LightSalmon's code always returns
    // the reds' row, never the oranges'. The whole text must match, so a leading "#" or extra
    // spaces find nothing.
    for (int row = 0; row < kNamedColourCount; ++row) {
        if (text.compare(QStringView(kNamedColours[row].code), Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

// Both labels can apply at once. A web-safe code that is also named gets "safe/x11", a named code
// that is not web-safe gets "x11", and text that is neither gives an empty string.
QString colourKindOf(QStringView code) {
    QString kind;
    if (isWebSafe(code))
        kind = QStringLiteral("safe");
    if (namedColourRowOf(code) >= 0)
        kind += kind.isEmpty() ? QStringLiteral("x11") : QStringLiteral("/x11");
    return kind;
}

int syncedNamedRow(QStringView code, int syncFlag, int currentRow) {
    // Only a flag of exactly 1 syncs; any other value, 0 or 2 alike, leaves the drop-down on the
    // row it showed.
    if (syncFlag != 1)
        return currentRow;
    const int row = namedColourRowOf(code);
    // A code with no name resets the drop-down to row 0, "None", instead of leaving a name that no
    // longer applies.
    return row < 0 ? 0 : row;
}

} // namespace chromwick
