// chromwick check COLOUR... [--json]: the answers of the Other Colours page's check, and the
// colour's CSS forms.
#include "app/frame/cliarguments.h"
#include "app/frame/clicommands.h"
#include "colour/csswrite.h"
#include "colour/namedcolours.h"
#include "colour/safepalette.h"
#include "colour/webcolour.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

// One operand's answer, filled by checkOf. reading.colour is always set when checkOf returns,
// because cliColour throws otherwise, so both printers dereference it without a check.
struct CheckAnswer {
    QString input;
    QString code;
    chromwick::ColourCodeReading reading;
    bool webSafe = false;
    QString x11Name;
    QStringList safeAround; // "#RRGGBB", none for a web-safe colour
};

// Throws CliInputError through cliColour for an unreadable colour; the caller catches it for each
// operand separately. Empty entries from safeSuggestions are dropped and the rest get a '#'
// prefix, so a web-safe colour ends up with an empty list.
CheckAnswer checkOf(const QString& argument) {
    CheckAnswer answer;
    answer.input = argument;
    answer.reading = cliColour(argument);
    answer.code = chromwick::webCodeOf(answer.reading.code);
    answer.webSafe = chromwick::isWebSafe(answer.code);
    // As a check from the Check button: the drop-down follows the code, "None" without a row.
    answer.x11Name = chromwick::namedColourName(chromwick::syncedNamedRow(answer.code, 1, 0));
    for (const QString& suggestion : chromwick::safeSuggestions(answer.reading.code)) {
        if (!suggestion.isEmpty())
            answer.safeAround.append(QLatin1Char('#') + suggestion);
    }
    return answer;
}

// Text report with one block per answer and a blank line between blocks. Each block gives the
// code, its notes, the check's answers, then one line per CSS form in kCssForms order.
void printText(QTextStream& out, const QList<CheckAnswer>& answers) {
    bool first = true;
    for (const CheckAnswer& answer : answers) {
        if (!first)
            out << '\n';
        first = false;
        out << '#' << answer.code << '\n';
        for (const QString& note : chromwick::codeNotes(answer.reading))
            out << "  Note: " << note << '\n';
        out << "  RGB: " << chromwick::rgbText(answer.code) << '\n'
            << "  Web-safe: " << (answer.webSafe ? "yes" : "no") << '\n'
            << "  X11 name: " << answer.x11Name << '\n'
            << "  Web-safe around: "
            << (answer.safeAround.isEmpty() ? QStringLiteral("none")
                                            : answer.safeAround.join(QLatin1Char(' ')))
            << '\n';
        for (chromwick::CssForm form : chromwick::kCssForms)
            out << "  " << chromwick::cssFormName(form) << ": "
                << chromwick::cssText(*answer.reading.colour, form) << '\n';
    }
}

// Every answer goes into one JSON array written as a single compact line, so a script parses one
// line. red, green and blue come from the reading's code value, that is the opaque sRGB colour,
// while "css" is written from the colour as read.
void printJson(QTextStream& out, const QList<CheckAnswer>& answers) {
    QJsonArray array;
    for (const CheckAnswer& answer : answers) {
        QJsonObject css;
        for (chromwick::CssForm form : chromwick::kCssForms)
            css.insert(chromwick::cssFormName(form),
                       chromwick::cssText(*answer.reading.colour, form));
        const chromwick::ColorValue colour = answer.reading.code;
        array.append(QJsonObject{
            {"input", answer.input},
            {"code", QLatin1Char('#') + answer.code},
            {"rgb", chromwick::rgbText(answer.code)},
            {"red", chromwick::redOf(colour)},
            {"green", chromwick::greenOf(colour)},
            {"blue", chromwick::blueOf(colour)},
            {"alpha", answer.reading.alpha},
            {"gamutMapped", answer.reading.mapped},
            {"webSafe", answer.webSafe},
            {"x11Name", answer.x11Name},
            {"webSafeAround", QJsonArray::fromStringList(answer.safeAround)},
            {"css", css},
        });
    }
    out << QJsonDocument(array).toJson(QJsonDocument::Compact) << '\n';
}

} // namespace

// Options are parsed before any colour is read, so an unknown option throws CliUsageError before
// anything is printed.
int cliCheck(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const CliArguments args(arguments, {{"--json"}, {}});
    if (args.operands.isEmpty())
        throw CliUsageError(QStringLiteral("no colour given"));
    // Every good colour is answered; every bad one is named, and makes the exit code 1.
    QList<CheckAnswer> answers;
    // Stays 0 only when every operand reads. A bad operand is reported on err and the others are
    // still answered: "red xyz" prints red's block and exits 1.
    int exitCode = kCliDone;
    for (const QString& operand : args.operands) {
        try {
            answers.append(checkOf(operand));
        } catch (const CliInputError& error) {
            err << "chromwick check: " << error.text << '\n';
            exitCode = kCliBadInput;
        }
    }
    // Printing happens after all operands are read, so the JSON array holds only the good colours,
    // and is "[]" when every one was bad.
    if (args.has("--json"))
        printJson(out, answers);
    else
        printText(out, answers);
    return exitCode;
}
