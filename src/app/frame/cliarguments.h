#pragma once
// The arguments of one command: its options and the rest in order. What they hold is data: a
// file name only names a file, a code is only read as a code.
#include <QMap>
#include <QString>
#include <QStringList>
#include <stdexcept>

class QTextStream;

// Exit codes of the commands.
inline constexpr int kCliDone = 0;
inline constexpr int kCliBadInput = 1;
inline constexpr int kCliUsage = 2;

// The command is called wrongly (exit 2): unknown option, missing value, wrong count.
class CliUsageError : public std::runtime_error {
public:
    explicit CliUsageError(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// The command is called rightly with something it cannot use (exit 1).
class CliInputError : public std::runtime_error {
public:
    explicit CliInputError(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

struct CliOptionNames {
    QStringList flags;      // "--json"
    QStringList withValues; // "--size": "--size 10x10" or "--size=10x10"
};

class CliArguments {
public:
    // Throws CliUsageError for an option the command does not know or one without its value.
    // "--" ends the options: everything after it is an operand, "-x.bmp" too.
    CliArguments(const QStringList& arguments, const CliOptionNames& names);

    QStringList operands;
    bool has(const QString& flag) const { return m_flags.contains(flag); }
    // Empty when the option was not given; the last one counts.
    QString value(const QString& option) const { return m_values.value(option); }
    bool given(const QString& option) const { return m_values.contains(option); }

private:
    QStringList m_flags;
    QMap<QString, QString> m_values;
};

// A colour code as the check page reads it: letters in either case (the code field turns them
// into upper case), the first character gone when a "#" stands anywhere, then six characters.
// Throws CliInputError naming the argument.
QString cliColourCode(const QString& argument);

// The file an argument names, taken literally: relative names from the current folder, and no
// prefix (":", "qrc:") that would make Qt look anywhere else.
QString cliFilePath(const QString& argument);
