#include "app/pages/pagehost.h"

#include <exception>

QString PageHost::currentErrorMessage() {
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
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
