#pragma once
// The named colour table: 140 rows, row 0 "None", in the order of the named colour drop-down.
#include <QString>
#include <QStringView>

namespace chromwick {

constexpr int kNamedColourCount = 140;

// Code of a row ("None" for row 0); row must be 0..139.
QString namedColourCode(int row);
// Display name of a row; empty for a row outside the table.
QString namedColourName(int row);
// First row whose code equals the whole text, ignoring letter case; -1 when none.
// Row 0 takes part, so "none" finds row 0.
int namedColourRowOf(QStringView text);

// "", "safe", "x11" or "safe/x11".
QString colourKindOf(QStringView code);

// The row the named colour drop-down shows after a check of code: with the sync flag 1
// the code's first row or 0 ("None"); otherwise the row it showed before.
int syncedNamedRow(QStringView code, int syncFlag, int currentRow);

} // namespace chromwick
