#pragma once
// A palette text that cannot be read: the line (counted from 1) and what is wrong there.
#include "store/lineerror.h"

namespace chromwick {

using PaletteSyntaxError = LineError;

} // namespace chromwick
