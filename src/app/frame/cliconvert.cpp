// chromwick convert IN OUT: a colour list between .colours, .gpl and .css, by extension.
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
void cliConvert(const QStringList& arguments, QTextStream&) {
    const CliArguments args(arguments, {});
    if (args.operands.size() != 2)
        throw CliUsageError(QStringLiteral("an input and an output file expected"));
    const QString& in = args.operands.at(0);
    const QString& out = args.operands.at(1);
    const chromwick::PaletteFormat inFormat = formatOf(in);
    const chromwick::PaletteFormat outFormat = formatOf(out);
    const chromwick::TextList entries = chromwick::readPaletteFile(cliFilePath(in), inFormat);
    chromwick::writePaletteFile(cliFilePath(out), outFormat, entries);
}
