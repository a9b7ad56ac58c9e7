#pragma once
// How much of what the user gave (a line of a file, an argument, a file name) a message
// repeats: however long the input, the message stays short.
#include <QString>
#include <QStringView>

namespace chromwick {

// The most of an input a message shows.
inline constexpr qsizetype kMaxShownCharacters = 100;
// The most of a file name: the longest path the system opens (PATH_MAX), so that any name of a
// file that could exist is shown whole.
inline constexpr qsizetype kMaxShownPathCharacters = 4096;

// The input itself when it is at most `most` characters long, else its first `most`
// characters and "…". Never splits a surrogate pair.
QString shownInput(QStringView input, qsizetype most = kMaxShownCharacters);

} // namespace chromwick
