/*
 * Turns the exception being handled into a message for the standard error box.
 */
#include "app/pages/pagehost.h"

#include "store/storeerror.h"

#include <exception>

QString PageHost::currentErrorMessage() {
    try {
        // Must run inside a catch block, because rethrowing with no exception active terminates.
        throw;
    } catch (const std::exception& error) {
        return chromwick::messageOf(error);
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void PageHost::reportCurrentError() noexcept {
    try {
        showStandardError(currentErrorMessage());
    } catch (...) {
    }
}
