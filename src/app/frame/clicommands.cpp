/*
 * Dispatches the command-line commands through one table, kCommands, which holds each command's
 * name, synopsis, help text and handler. runCliCommand looks up the first argument, then either
 * shows that command's help or runs its handler. It turns the exceptions handlers throw into a
 * message on err and an exit code: 2 for usage, 1 for input and file errors. isCliCommand asks the
 * same table whether a word is a command. printCliCommands and the per-command help print from the
 * table too, so a new row brings its help with it.
 */
#include "app/frame/clicommands.h"

#include "app/frame/cliarguments.h"
#include "store/storeerror.h"

#include <QTextStream>
#include <array>
#include <exception>

namespace {

// run is the handler; it gets the arguments after the command word and both streams.
struct CliCommand {
    const char* name;
    const char* synopsis;
    const char* description;
    int (*run)(const QStringList&, QTextStream&, QTextStream&);
};

// A name may occur in more than one row, as "simulate" does for its colour and picture forms.
// Lookup takes the first such row for its handler, while help and synopses print every row with
// that name. The size 8 counts both simulate rows.
const std::array<CliCommand, 8> kCommands{{
    {"check", "check COLOUR... [--json]",
     "Each colour's web code, R;G;B, whether it is web-safe, its X11 name (or None), the\n"
     "web-safe colours around it, as the Other Colours page checks it, and its CSS forms.\n"
     "A colour is any CSS colour (#1a2b3c80, rgb(26 43 60), oklch(62.8% 0.258 29.2),\n"
     "color(display-p3 1 0 0), rebeccapurple, color-mix(...)) or a bare hex word (1a2b3c).\n"
     "Its code is the opaque colour in sRGB: an alpha left out or a colour brought into sRGB\n"
     "is said. Every good colour is reported and every bad one named; exit 1 if any was bad.",
     cliCheck},
    {"css", "css --to FORM [COLOUR...]",
     "Each colour in one CSS form, one a line: hex, rgb, hsl, hwb, lab, lch, oklab, oklch or\n"
     "display-p3. Without colours, one colour a line from standard input. Bad colours are\n"
     "named on standard error and give exit 1; the others are still written.",
     cliCss},
    {"contrast", "contrast FOREGROUND BACKGROUND [--json]",
     "The WCAG 2.2 contrast ratio of two colours and the levels it meets: text AA 4.5:1,\n"
     "AA large 3:1, AAA 7:1, AAA large 4.5:1, non-text 3:1. Beside it APCA's lightness\n"
     "contrast Lc (negative for light text on dark) and its levels: body text 75,\n"
     "large text 45, non-text 30. APCA is a candidate method for WCAG 3, not a WCAG 2\n"
     "requirement.",
     cliContrast},
    {"gradient",
     "gradient C1 C2 [C3] [--size WxH] [--offset N] [--vertical] (-o FILE | --css [--oklab])",
     "The gradient sheet's bitmap, byte for byte: C1 to C2, and with an offset of 2 to 5 on\n"
     "to C3 (grey without it). Size 100x100 unless given, 1 to 2000 each way; offset 1 to 5,\n"
     "1 unless given; horizontal bands unless --vertical. FILE.bmp is a bitmap, FILE.png a\n"
     "PNG; --css prints the gradient as CSS linear-gradient() instead, --oklab its variant\n"
     "interpolated in OKLab.",
     cliGradient},
    {"convert", "convert IN OUT [--to FORM]",
     "A colour list from one format into another, each by its extension: .colours (the\n"
     "program's own), .gpl (GIMP palette) or .css (custom properties; --to writes its\n"
     "colours in one CSS form, hex unless given). A .css input gives every colour of its\n"
     "declarations in any CSS form; those kept without their alpha or brought into sRGB\n"
     "are listed on standard error.",
     cliConvert},
    {"simulate", "simulate --vision KIND [--severity N] COLOUR... [--json]",
     "Each colour as a reader with that colour vision sees it (Machado, Oliveira and\n"
     "Fernandes 2009, in linear light): KIND is normal, protan, deutan, tritan or\n"
     "achromat; N the severity of protan, deutan and tritan vision in per cent, 100\n"
     "(dichromacy) unless given, lower for anomalous trichromacy.",
     cliSimulate},
    {"simulate", "simulate --vision KIND [--severity N] -i IN.png -o OUT.png",
     "A PNG picture as that reader sees it, written as a PNG picture.", cliSimulate},
    {"palette-check", "palette-check FILE [--json]",
     "The pairs of a palette's colours (.colours, .gpl or .css) that are hard to tell\n"
     "apart for normal vision, protanopia, deuteranopia, tritanopia or achromatopsia:\n"
     "closer than 0.04 in OKLab as that reader sees them. Exit code 1 when there are any.",
     cliPaletteCheck},
}};

// Linear search by exact, case-sensitive name. Returns nullptr for an unknown or empty word.
const CliCommand* commandNamed(const QString& word) {
    for (const CliCommand& command : kCommands) {
        if (word == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// The description's embedded newlines become separate lines, each indented under the synopsis.
void printCommand(QTextStream& out, const CliCommand& command) {
    out << "  chromwick " << command.synopsis << '\n';
    for (const QString& line : QString::fromLatin1(command.description).split(QLatin1Char('\n')))
        out << "      " << line << '\n';
}

// Every form of the command: one synopsis each.
void printSynopses(QTextStream& out, const CliCommand& command) {
    // The first matching row is led by "Usage:" and later ones by "or:", so simulate shows two
    // synopses.
    const char* lead = "Usage: chromwick ";
    for (const CliCommand& form : kCommands) {
        if (qstrcmp(form.name, command.name) == 0) {
            out << lead << form.synopsis << '\n';
            lead = "   or: chromwick ";
        }
    }
}

} // namespace

bool isCliCommand(const QString& word) {
    return commandNamed(word) != nullptr;
}

int runCliCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // value(0) gives an empty string for an empty list, and an empty string matches no command.
    const CliCommand* command = commandNamed(arguments.value(0));
    // An unknown word returns exit 2 without writing anything here.
    if (!command)
        return kCliUsage;
    const QStringList rest = arguments.mid(1);
    int exitCode = kCliDone;
    // Only the words before the first "--" are searched for --help. indexOf gives -1 when there is
    // no "--", and mid(0, -1) then takes the whole list. So "check -- --help" reads "--help" as a
    // colour instead of showing help.
    const QStringList options = rest.mid(0, rest.indexOf(QLatin1String("--")));
    if (options.contains(QLatin1String("--help")) || options.contains(QLatin1String("-h"))) {
        out << "Usage:\n";
        for (const CliCommand& form : kCommands) {
            if (qstrcmp(form.name, command->name) == 0)
                printCommand(out, form);
        }
    } else {
        // Catch order matters: both CLI error types derive from std::runtime_error, so the
        // std::exception handler must come last or it would take them as well.
        try {
            exitCode = command->run(rest, out, err);
        } catch (const CliUsageError& error) {
            err << "chromwick " << command->name << ": " << error.text << '\n';
            // A usage error also lists the command's synopses on err; an input error does not.
            printSynopses(err, *command);
            exitCode = kCliUsage;
        } catch (const CliInputError& error) {
            err << "chromwick " << command->name << ": " << error.text << '\n';
            exitCode = kCliBadInput;
        } catch (const std::exception& error) {
            // File errors: the message names the file and the reason.
            err << "chromwick " << command->name << ": " << chromwick::messageOf(error) << '\n';
            exitCode = kCliBadInput;
        }
    }
    // Both streams are flushed on every path, including after a caught exception and after help,
    // so buffered text is written before the exit code is returned.
    out.flush();
    err.flush();
    return exitCode;
}

void printCliCommands(QTextStream& out) {
    out << "Commands (no display needed; exit code 0 done, 1 bad input, 2 wrong usage):\n";
    for (const CliCommand& command : kCommands)
        printCommand(out, command);
    out << "  'chromwick COMMAND --help' shows one command.\n";
}
