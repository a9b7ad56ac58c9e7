#pragma once
// The font style codes 0-14 of the settings file.

namespace chromwick {

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const FontStyle&) const = default;
};

// Underline with strike-out alone has no code of its own and writes 0.
int fontStyleCode(const FontStyle& style);
// Codes outside 0-14 read as regular.
FontStyle fontStyleFromCode(int code);

} // namespace chromwick
