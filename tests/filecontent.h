#pragma once
// What the file tests of the core share: a file's bytes, and the message of a failed call.
#include "store/storeerror.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of a file, or "<unreadable>".
inline QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The message of the StoreError that call throws; empty when it throws none.
template <typename Call> QString storeErrorOf(Call call) {
    try {
        call();
    } catch (const chromwick::StoreError& error) {
        return error.message();
    }
    return {};
}
