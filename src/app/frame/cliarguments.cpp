/*
 * Splits one command's argument list into flags, option values and operands, and turns colours,
 * CSS form names and file names taken from those arguments into values. A wrongly called command
 * raises CliUsageError and an unusable colour raises CliInputError. The constructor walks the list
 * once, left to right. Each command calls the helpers afterwards on single arguments; they use
 * readColourCode and cssFormNamed to read, and shownInput to quote the input in messages.
 */
#include "app/frame/cliarguments.h"

#include "colour/csswrite.h"
#include "store/showninput.h"

#include <QDir>
#include <QTextStream>

CliArguments::CliArguments(const QStringList& arguments, const CliOptionNames& names) {
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A lone "-" and any word not starting with '-' are operands, kept in order. Once "--" has
        // been seen, every later word is an operand too, so "-x.bmp" after it is a file name.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) ||
            argument == QLatin1String("-")) {
            operands.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (names.flags.contains(argument)) {
            m_flags.append(argument);
            continue;
        }
        // For "--size=10x10", equals is 6, which gives the name "--size" and the value "10x10".
        // Without '=', the whole word is the name and the value is the next argument.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals > 0 ? argument.left(equals) : argument;
        if (!names.withValues.contains(name))
            throw CliUsageError(
                QStringLiteral("unknown option '%1'").arg(chromwick::shownInput(argument)));
        if (equals > 0) {
            // insert replaces an earlier entry, so when an option is given twice the last value
            // counts.
            m_values.insert(name, argument.mid(equals + 1));
            continue;
        }
        if (i + 1 >= arguments.size())
            throw CliUsageError(
                QStringLiteral("option '%1' needs a value").arg(chromwick::shownInput(argument)));
        // The next word is taken as the value even when it starts with '-', and the pre-increment
        // makes the loop skip it.
        m_values.insert(name, arguments.at(++i));
    }
}

chromwick::ColourCodeReading cliColour(const QString& argument) {
    chromwick::ColourCodeReading reading = chromwick::readColourCode(argument);
    if (!reading.colour)
        throw CliInputError(QStringLiteral("'%1' is not a colour: %2")
                                .arg(chromwick::shownInput(argument), reading.problem));
    return reading;
}

QString cliColourCode(const QString& argument, QTextStream& err, const QString& command) {
    const chromwick::ColourCodeReading reading = cliColour(argument);
    for (const QString& note : chromwick::codeNotes(reading))
        err << "chromwick " << command << ": '" << chromwick::shownInput(argument) << "': " << note
            << '\n';
    return chromwick::webCodeOf(reading.code);
}

chromwick::CssForm cliCssForm(const QString& name) {
    if (const std::optional<chromwick::CssForm> form = chromwick::cssFormNamed(name))
        return *form;
    throw CliUsageError(QStringLiteral("'%1' is no CSS form: %2")
                            .arg(chromwick::shownInput(name), chromwick::cssFormNames()));
}

QString cliFilePath(const QString& argument) {
    // An absolute path is returned as given. Otherwise the current folder is prefixed, with a '/'
    // added unless the folder already ends in one: "/" and "a.gpl" give "/a.gpl".
    if (argument.startsWith(QLatin1Char('/')))
        return argument;
    const QString folder = QDir::currentPath();
    return folder.endsWith(QLatin1Char('/')) ? folder + argument
                                             : folder + QLatin1Char('/') + argument;
}
