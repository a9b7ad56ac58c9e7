#pragma once
// What an error message shows of a text the user gave: at most its first hundred characters.
#include <QString>
#include <QStringView>

namespace chromwick {

// The most of an offending text an error message shows.
inline constexpr qsizetype kMaxShownCharacters = 100;

// The text cut after its first kMaxShownCharacters characters and "…".
QString shownText(QStringView text);

} // namespace chromwick
