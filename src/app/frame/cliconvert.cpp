// chromwick convert IN OUT [--to FORM]: a colour list between .colours, .gpl and .css, by
// extension; a .css output in one CSS form.
#include "app/frame/cliarguments.h"
#include "app/frame/clicommands.h"
#include "store/palettefile.h"
#include "store/showninput.h"

#include <QTextStream>

namespace {

chromwick::PaletteFormat formatOf(const QString& name) {
    if (const std::optional<chromwick::PaletteFormat> format = chromwick::paletteFormatOfName(name))
        return *format;
    throw CliUsageError(
        QStringLiteral("'%1': the format follows the extension: .colours, .gpl or .css")
            .arg(chromwick::shownInput(name, chromwick::kMaxShownPathCharacters)));
}

} // namespace

// The list is read packed, as the window's list keeps it, and the output is refused before it
// is made when it would be larger than the program reads back.
int cliConvert(const QStringList& arguments, QTextStream&, QTextStream& err) {
    const CliArguments args(arguments, {{}, {"--to"}});
    if (args.operands.size() != 2)
        throw CliUsageError(QStringLiteral("an input and an output file expected"));
    const QString& in = args.operands.at(0);
    const QString& out = args.operands.at(1);
    const chromwick::PaletteFormat inFormat = formatOf(in);
    const chromwick::PaletteFormat outFormat = formatOf(out);
    chromwick::CssForm form = chromwick::CssForm::Hex;
    if (args.given("--to")) {
        if (outFormat != chromwick::PaletteFormat::Css)
            throw CliUsageError(QStringLiteral("--to is for a .css output"));
        form = cliCssForm(args.value("--to"));
    }
    chromwick::LeftOutColours leftOut;
    const chromwick::TextList entries =
        chromwick::readPaletteFile(cliFilePath(in), inFormat, chromwick::kMaxReadBytes, &leftOut);
    chromwick::writePaletteFile(cliFilePath(out), outFormat, entries, chromwick::kMaxReadBytes,
                                form);
    if (!leftOut.isEmpty())
        err << "chromwick convert: " << leftOut.message(in) << '\n';
    return kCliDone;
}
