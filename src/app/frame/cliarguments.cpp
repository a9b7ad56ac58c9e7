#include "app/frame/cliarguments.h"

#include "colour/checkcode.h"
#include "store/showninput.h"

#include <QDir>

CliArguments::CliArguments(const QStringList& arguments, const CliOptionNames& names) {
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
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
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals > 0 ? argument.left(equals) : argument;
        if (!names.withValues.contains(name))
            throw CliUsageError(
                QStringLiteral("unknown option '%1'").arg(chromwick::shownInput(argument)));
        if (equals > 0) {
            m_values.insert(name, argument.mid(equals + 1));
            continue;
        }
        if (i + 1 >= arguments.size())
            throw CliUsageError(
                QStringLiteral("option '%1' needs a value").arg(chromwick::shownInput(argument)));
        m_values.insert(name, arguments.at(++i));
    }
}

QString cliColourCode(const QString& argument) {
    const std::optional<QString> code = chromwick::checkCodeOf(argument.toUpper());
    if (!code)
        throw CliInputError(QStringLiteral("'%1' is not a colour code: RRGGBB or #RRGGBB expected")
                                .arg(chromwick::shownInput(argument)));
    return *code;
}

QString cliFilePath(const QString& argument) {
    if (argument.startsWith(QLatin1Char('/')))
        return argument;
    const QString folder = QDir::currentPath();
    return folder.endsWith(QLatin1Char('/')) ? folder + argument
                                             : folder + QLatin1Char('/') + argument;
}
