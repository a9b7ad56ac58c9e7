/*
 * Reads the raw program arguments before QApplication exists and decides whether to run the
 * window, print something and exit, or hand over to a command. handleCommandLine walks the list
 * left to right. --version and --help end the walk at once, while --capture[=N] only records a
 * monitor. The first command word passes itself and everything after it to runCliCommand. Qt's own
 * options are stepped over with their values, so they are left for QApplication. Anything else
 * stops with a message on err and kCliUsage. captureMonitorConnected runs later, once the monitor
 * count is known.
 */
#include "app/frame/commandline.h"

#include "app/frame/cliarguments.h"
#include "app/frame/clicommands.h"
#include "appversion.h"
#include "store/showninput.h"

#include <QTextStream>
#include <array>

namespace {

// Options that QGuiApplication, QApplication or the X11 platform take for themselves.
constexpr std::array kQtOptionsWithValue = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "display",
    "geometry",
    "title",
    "icon",
    "name",
    "style",
    "stylesheet",
    "qmljsdebugger",
    "dialogs",
    "fontengine",
};
// Qt options that take no value, so each is one argument long.
constexpr std::array kQtFlags = {"reverse", "widgetcount", "testability",
                                 "nograb",  "dograb",      "sync"};

// Qt accepts its options with one dash or two.
QString qtOptionName(const QString& argument) {
    // Two dashes are tested first, because a two-dash argument also starts with one dash;
    // "--style" and "-style" both give "style". A plain word gives an empty name.
    if (argument.startsWith(QLatin1String("--")))
        return argument.mid(2);
    if (argument.startsWith(QLatin1Char('-')))
        return argument.mid(1);
    return {};
}

// Exact, case-sensitive match against a fixed table; the size parameter lets both tables share
// this code.
template <std::size_t N>
bool isOneOf(const QString& name, const std::array<const char*, N>& names) {
    for (const char* candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

// How many arguments from index i on belong to one of Qt's options: 0 when it is none.
qsizetype qtOptionLength(const QStringList& arguments, qsizetype i) {
    const QString name = qtOptionName(arguments.at(i));
    if (name.isEmpty())
        return 0;
    if (isOneOf(name, kQtFlags))
        return 1;
    // An "=" after the name keeps the value in the same argument, as in "-style=fusion", so the
    // length is 1. A leading "=" (index 0) has no name before it and falls through.
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    if (equals > 0)
        return isOneOf(name.left(equals), kQtOptionsWithValue) ? 1 : 0;
    if (isOneOf(name, kQtOptionsWithValue))
        return i + 1 < arguments.size() ? 2 : 1;
    return 0;
}

void printUsage(QTextStream& out) {
    out << "Usage: chromwick [option]\n"
        << kApplicationName << ": Program for web-developers.\n"
        << "\n"
        << "Options:\n"
        << "  -h, --help     Show this help and exit.\n"
        << "  --version      Show the version and exit.\n"
        << "  --capture[=N]  Start, then get a colour from the screen of monitor N (1 or 2,\n"
        << "                 1 when omitted), as \"Get Colour from Screen\" does. For a\n"
        << "                 desktop shortcut: Wayland programs cannot have global keys.\n"
        << "\n"
        << "Qt's standard options (-platform, -style, -display, ...) are accepted too.\n";
    out << "\n";
    printCliCommands(out);
}

// "--capture" alone, or "--capture=" followed by 1 or 2; -1 for anything else.
int captureMonitorOf(const QString& argument) {
    // The result is a 0-based monitor: "--capture" gives 0 and "--capture=2" gives 1.
    if (argument == QLatin1String("--capture"))
        return 0;
    // Only reached after isCaptureOption, so the argument starts with "--capture=" here.
    const QString value = argument.mid(QStringLiteral("--capture=").size());
    bool isNumber = false;
    const int monitor = value.toInt(&isNumber);
    // The round trip through QString::number refuses spellings that toInt would accept, such as
    // "01". The range 1 to kCaptureMonitors refuses "0" and "3".
    if (!isNumber || value != QString::number(monitor) || monitor < 1 || monitor > kCaptureMonitors)
        return -1;
    return monitor - 1;
}

// Any "--capture=" value lands here, so a malformed monitor is reported as such rather than as an
// unknown argument.
bool isCaptureOption(const QString& argument) {
    return argument == QLatin1String("--capture") ||
           argument.startsWith(QLatin1String("--capture="));
}

} // namespace

// argv[0], the program name, is skipped.
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLineResult handleCommandLine(const QStringList& arguments, QTextStream& out,
                                    QTextStream& err) {
    // The default when nothing decides: run the window with exit code 0 and no capture.
    CommandLineResult run{CommandLineAction::Run, 0};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--version")) {
            out << kApplicationName << ' ' << kApplicationVersion << '\n';
            out.flush();
            return {CommandLineAction::Exit, 0};
        }
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            printUsage(out);
            out.flush();
            return {CommandLineAction::Exit, 0};
        }
        // A later --capture replaces an earlier one, and scanning goes on.
        if (isCaptureOption(argument)) {
            run.captureMonitor = captureMonitorOf(argument);
            if (run.captureMonitor < 0) {
                err << "chromwick: '" << chromwick::shownInput(argument)
                    << "': the monitor is 1 or 2.\n"
                    << "Try 'chromwick --help' for the options.\n";
                err.flush();
                return {CommandLineAction::Exit, kCliUsage};
            }
            continue;
        }
        // The command gets arguments.mid(i), its own word first. Qt options and --capture seen
        // before the word are dropped.
        if (isCliCommand(argument))
            return {CommandLineAction::Exit, runCliCommand(arguments.mid(i), out, err)};
        if (const qsizetype length = qtOptionLength(arguments, i); length > 0) {
            // Minus one, because the loop's ++i steps over the option's first argument.
            i += length - 1;
            continue;
        }
        err << "chromwick: unknown argument '" << chromwick::shownInput(argument) << "'\n"
            << "Try 'chromwick --help' for the options.\n";
        err.flush();
        return {CommandLineAction::Exit, kCliUsage};
    }
    return run;
}

bool captureMonitorConnected(const CommandLineResult& commandLine, int monitorCount,
                             QTextStream& err) {
    // captureMonitor is -1 when no capture was asked, which passes for any count of 0 or more. For
    // "--capture=2" with one monitor, 1 < 1 fails and err reads "monitor 2 is not connected (1
    // monitor)."
    if (commandLine.captureMonitor < monitorCount)
        return true;
    err << "chromwick: --capture=" << commandLine.captureMonitor + 1 << ": monitor "
        << commandLine.captureMonitor + 1 << " is not connected (" << monitorCount
        << (monitorCount == 1 ? " monitor).\n" : " monitors).\n");
    err.flush();
    return false;
}
