// chromwick check CODE... [--json]: the answers of the Other Colours page's check.
#include "app/frame/cliarguments.h"
#include "app/frame/clicommands.h"
#include "colour/namedcolours.h"
#include "colour/safepalette.h"
#include "colour/webcolour.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

struct CheckAnswer {
    QString input;
    QString code;
    chromwick::ColorValue colour = 0;
    bool webSafe = false;
    QString x11Name;
    QStringList nearestSafe; // "#RRGGBB", none for a web-safe colour
};

CheckAnswer checkOf(const QString& argument) {
    CheckAnswer answer;
    answer.input = argument;
    answer.code = cliColourCode(argument);
    answer.colour = chromwick::colourFromWebCode(answer.code);
    answer.webSafe = chromwick::isWebSafe(answer.code);
    // As a check from the Check button: the drop-down follows the code, "None" without a row.
    answer.x11Name = chromwick::namedColourName(chromwick::syncedNamedRow(answer.code, 1, 0));
    for (const QString& suggestion : chromwick::safeSuggestions(answer.colour)) {
        if (!suggestion.isEmpty())
            answer.nearestSafe.append(QLatin1Char('#') + suggestion);
    }
    return answer;
}

void printText(QTextStream& out, const QList<CheckAnswer>& answers) {
    bool first = true;
    for (const CheckAnswer& answer : answers) {
        if (!first)
            out << '\n';
        first = false;
        out << '#' << answer.code << '\n'
            << "  RGB: " << chromwick::rgbText(answer.code) << '\n'
            << "  Web-safe: " << (answer.webSafe ? "yes" : "no") << '\n'
            << "  X11 name: " << answer.x11Name << '\n'
            << "  Nearest web-safe: "
            << (answer.nearestSafe.isEmpty() ? QStringLiteral("none")
                                             : answer.nearestSafe.join(QLatin1Char(' ')))
            << '\n';
    }
}

void printJson(QTextStream& out, const QList<CheckAnswer>& answers) {
    QJsonArray array;
    for (const CheckAnswer& answer : answers) {
        array.append(QJsonObject{
            {"input", answer.input},
            {"code", QLatin1Char('#') + answer.code},
            {"rgb", chromwick::rgbText(answer.code)},
            {"red", chromwick::redOf(answer.colour)},
            {"green", chromwick::greenOf(answer.colour)},
            {"blue", chromwick::blueOf(answer.colour)},
            {"webSafe", answer.webSafe},
            {"x11Name", answer.x11Name},
            {"nearestWebSafe", QJsonArray::fromStringList(answer.nearestSafe)},
        });
    }
    out << QJsonDocument(array).toJson(QJsonDocument::Compact) << '\n';
}

} // namespace

void cliCheck(const QStringList& arguments, QTextStream& out) {
    const CliArguments args(arguments, {{"--json"}, {}});
    if (args.operands.isEmpty())
        throw CliUsageError(QStringLiteral("no colour code given"));
    // Every code is read before anything is printed: one bad code, no answers.
    QList<CheckAnswer> answers;
    for (const QString& operand : args.operands)
        answers.append(checkOf(operand));
    if (args.has("--json"))
        printJson(out, answers);
    else
        printText(out, answers);
}
