#pragma once
// Errors of the stored files; what() carries the text shown in the standard error box.
#include <QString>
#include <exception>
#include <stdexcept>

namespace chromwick {

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The words a box or a command shows for an error: its message, and for running out of
// memory a sentence, never "std::bad_alloc".
QString messageOf(const std::exception& error);

} // namespace chromwick
