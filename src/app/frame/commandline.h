#pragma once
// What the command line asks for, decided before any window or display exists.
#include <QStringList>

class QTextStream;

enum class CommandLineAction { Run, Exit };

struct CommandLineResult {
    CommandLineAction action;
    int exitCode;
    // "--capture[=N]": the monitor (0 is the first) to capture once the window is first shown;
    // -1 when not asked.
    int captureMonitor = -1;
};

// The monitors the picker's menu offers; "--capture=N" takes one of them.
inline constexpr int kCaptureMonitors = 2;

// The arguments after the program name, as main() receives them (local 8-bit encoding).
QStringList argumentsOf(int argc, char* argv[]);

// arguments: without the program name. No arguments: run the window. "--version" and
// "--help"/"-h" print to out and exit 0; "--capture" and "--capture=N" (N 1 or 2) run the
// window and capture monitor N (1 when omitted) at its first show; a command word (check,
// contrast, gradient, convert) runs that command with the arguments after it and exits with its
// code; a wrong N and anything else unknown are reported on err and exit 2.
// Arguments are read left to right and the first one that decides wins.
// Qt's own options (-platform, -style, -display, ... with their values) are let through, so the
// raw arguments can be handled before QApplication is constructed and takes them away.
CommandLineResult handleCommandLine(const QStringList& arguments, QTextStream& out,
                                    QTextStream& err);

// Once the monitors are known: false, with a message on err, when "--capture=N" asks for a
// monitor that is not connected.
bool captureMonitorConnected(const CommandLineResult& commandLine, int monitorCount,
                             QTextStream& err);
