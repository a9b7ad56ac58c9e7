// chromwick css --to FORM [COLOUR...]: colours in one CSS form, one a line, from the arguments
// or from standard input.
#include "app/frame/cliarguments.h"
#include "app/frame/clicommands.h"
#include "colour/csswrite.h"
#include "store/showninput.h"

#include <QTextStream>
#include <cstdio>

// Each colour is converted on its own: a bad one is named on err and sets exit 1, and the rest are
// still written. Colours come from the operands or, when there are none, from standard input.
int cliCss(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const CliArguments args(arguments, {{}, {"--to"}});
    // --to has no default here, and the message lists the form names joined with '|'.
    if (!args.given("--to"))
        throw CliUsageError(
            QStringLiteral("no form given (--to %1)")
                .arg(chromwick::cssFormNames().replace(QStringLiteral(", "), QStringLiteral("|"))));
    const chromwick::CssForm form = cliCssForm(args.value("--to"));
    int exitCode = kCliDone;
    auto convertOne = [&](const QString& text) {
        try {
            const chromwick::ColourCodeReading reading = cliColour(text);
            // The sRGB forms write the colour brought into sRGB: say so.
            if (reading.mapped &&
                (form == chromwick::CssForm::Hex || form == chromwick::CssForm::Rgb ||
                 form == chromwick::CssForm::Hsl || form == chromwick::CssForm::Hwb))
                err << "chromwick css: '" << chromwick::shownInput(text)
                    << "': outside sRGB: brought into it by gamut mapping\n";
            out << chromwick::cssText(*reading.colour, form) << '\n';
        } catch (const CliInputError& error) {
            err << "chromwick css: " << error.text << '\n';
            exitCode = kCliBadInput;
        }
    };
    if (!args.operands.isEmpty()) {
        for (const QString& operand : args.operands)
            convertOne(operand);
        return exitCode;
    }
    QTextStream in(stdin);
    QString line;
    // Empty and all-whitespace lines are skipped; other lines go to cliColour untrimmed.
    while (in.readLineInto(&line)) {
        if (!line.trimmed().isEmpty())
            convertOne(line);
    }
    return exitCode;
}
