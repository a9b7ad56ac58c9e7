#pragma once
// Writing a colour in the CSS forms a web developer copies, as browsers serialise them: the
// function name in lower case, components separated by single spaces (the comma form for rgb(),
// as browsers give it), an alpha below 1 after " / " (or as the fourth value of rgba()), and
// each number with a fixed count of decimals, trailing zeros dropped:
//
//   hex        #1A2B3C, #1A2B3C80 below full alpha    upper case, as every code of the program
//   rgb        rgb(26, 43, 60), rgba(26, 43, 60, 0.5) whole numbers
//   hsl        hsl(210 39.5% 16.9%)                   1 decimal (kPolarDecimals)
//   hwb        hwb(210 10.2% 76.5%)                   1 decimal (kPolarDecimals)
//   lab        lab(16.68 -2.85 -13.25)                2 decimals (kLabDecimals)
//   lch        lch(16.68 13.55 257.85)                2 decimals (kLabDecimals)
//   oklab      oklab(0.28261 -0.0137 -0.03633)        5 decimals (kOkDecimals)
//   oklch      oklch(0.28261 0.03883 249.34)          5 decimals, hue 2 (kOkHueDecimals)
//   display-p3 color(display-p3 0.1165 0.1668 0.2295) 4 decimals (kP3Decimals)
//
// An alpha is written with two decimals when they keep its value in 256 steps, else three.
// Each precision is the least at which every 24-bit sRGB colour reads back as the same code
// (one decimal fewer fails for some). Numbers of 1e15 and beyond are written with an exponent.
// The sRGB forms (hex, rgb, hsl, hwb) write the colour brought into sRGB (fitIntoSrgb); the
// others write it as it is, also outside sRGB. A hue that does not matter (a grey) is written 0.
#include "colour/csscolour.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace chromwick {

enum class CssForm { Hex, Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, DisplayP3 };

inline constexpr std::array kCssForms{CssForm::Hex,   CssForm::Rgb,   CssForm::Hsl,
                                      CssForm::Hwb,   CssForm::Lab,   CssForm::Lch,
                                      CssForm::Oklab, CssForm::Oklch, CssForm::DisplayP3};

inline constexpr int kPolarDecimals = 1;
inline constexpr int kLabDecimals = 2;
inline constexpr int kOkDecimals = 5;
inline constexpr int kOkHueDecimals = 2;
inline constexpr int kP3Decimals = 4;

// "hex", "rgb", "hsl", "hwb", "lab", "lch", "oklab", "oklch", "display-p3".
QString cssFormName(CssForm form);
// The form of a name above in any letter case; nothing for any other word.
std::optional<CssForm> cssFormNamed(QStringView name);
// The form names joined by ", ", for help texts and messages.
QString cssFormNames();

// Room enough for any form of any colour.
inline constexpr int kCssTextCapacity = 160;
// Writes the form into `out` (ASCII) and returns its length. Fast: no allocation.
int writeCssForm(const CssColour& colour, CssForm form, char* out);
QString cssText(const CssColour& colour, CssForm form);
// An alpha as the forms write it: "0.5", "0.996".
QString cssAlphaText(double alpha);

} // namespace chromwick
