/*
 * Turns any exception into the words shown to the user: running out of memory first, then a
 * StoreError's own message, else what().
 */
#include "store/storeerror.h"

#include <new>

namespace chromwick {

QString messageOf(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return QStringLiteral("There is not enough memory for this: the program could not get "
                              "the memory it needs.");
    if (const auto* store = dynamic_cast<const StoreError*>(&error))
        return store->message();
    return QString::fromUtf8(error.what());
}

} // namespace chromwick
