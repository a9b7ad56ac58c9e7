#pragma once
// What the command line asks for, decided before any window or display exists.
#include <QStringList>

class QTextStream;

enum class CommandLineAction { Run, Exit };

struct CommandLineResult {
    CommandLineAction action;
    int exitCode;
};

// The arguments after the program name, as main() receives them (local 8-bit encoding).
QStringList argumentsOf(int argc, char* argv[]);

// arguments: without the program name. No arguments: run the window. "--version" and
// "--help"/"-h" print to out and exit 0; a command word (check, contrast, gradient, convert)
// runs that command with the arguments after it and exits with its code; anything else unknown
// is reported on err and exits 2.
// Arguments are read left to right and the first one that decides wins.
// Qt's own options (-platform, -style, -display, ... with their values) are let through, so the
// raw arguments can be handled before QApplication is constructed and takes them away.
CommandLineResult handleCommandLine(const QStringList& arguments, QTextStream& out,
                                    QTextStream& err);
