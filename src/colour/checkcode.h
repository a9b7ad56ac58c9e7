#pragma once
// The code a colour check reads from a typed text.
#include <QString>
#include <QStringView>
#include <optional>

namespace chromwick {

// When a "#" stands anywhere, the first character goes, whatever it is; what is left must be
// six characters, which any six are (the colour reading is lenient). Nothing: "Format error!".
std::optional<QString> checkCodeOf(QStringView typed);

} // namespace chromwick
