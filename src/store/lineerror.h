#pragma once
// A text that cannot be read: the line (counted from 1) and what is wrong there. The readers
// know no file; the file layer names the file.
#include <QString>
#include <stdexcept>

namespace chromwick {

class LineError : public std::runtime_error {
public:
    LineError(int line, const QString& reason)
        : std::runtime_error(reason.toStdString()), m_line(line), m_reason(reason) {}
    int line() const { return m_line; }
    QString reason() const { return m_reason; }

private:
    int m_line;
    QString m_reason;
};

} // namespace chromwick
