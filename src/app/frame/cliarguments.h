#pragma once
// The arguments of one command: its options and the rest in order. What they hold is data: a
// file name only names a file, a code is only read as a code.
#include "colour/colourcode.h"
#include "colour/csswrite.h"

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

// A colour as scripts give it: any CSS colour, or a bare word of 3, 4, 6 or 8 hex digits (so
// "1a2b3c" keeps working). Throws CliInputError "'<argument>' is not a colour: <why>", the
// argument cut to its first hundred characters: a typo must not become a colour in a script.
chromwick::ColourCodeReading cliColour(const QString& argument);
// The six-digit code of such a colour; what the code leaves out (alpha, gamut mapping) is said
// on err as a note naming the argument.
QString cliColourCode(const QString& argument, QTextStream& err, const QString& command);

// The CSS form of a --to value: hex, rgb, hsl, hwb, lab, lch, oklab, oklch or display-p3.
// Throws CliUsageError listing them.
chromwick::CssForm cliCssForm(const QString& name);

// The file an argument names, taken literally: relative names from the current folder, and no
// prefix (":", "qrc:") that would make Qt look anywhere else.
QString cliFilePath(const QString& argument);
