#pragma once
// Errors of the stored files; what() carries the text shown in the standard error box.
#include <QString>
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

} // namespace chromwick
