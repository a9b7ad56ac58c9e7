#pragma once
// The commands scripts run without a window: check, contrast, gradient, convert, simulate and
// palette-check. They need no display and run before any application object exists.
#include <QString>
#include <QStringList>

class QTextStream;

bool isCliCommand(const QString& word);

// arguments: the command word first. Reports on out and err; returns the exit code: 0 done,
// 1 bad input, 2 wrong usage.
int runCliCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The commands' part of --help.
void printCliCommands(QTextStream& out);

// Each command with the arguments after its word. They throw CliUsageError or CliInputError.
void cliCheck(const QStringList& arguments, QTextStream& out);
void cliContrast(const QStringList& arguments, QTextStream& out);
void cliGradient(const QStringList& arguments, QTextStream& out);
void cliConvert(const QStringList& arguments, QTextStream& out);
void cliSimulate(const QStringList& arguments, QTextStream& out);
// A verdict: returns the exit code, 1 when some colours are hard to tell apart.
int cliPaletteCheck(const QStringList& arguments, QTextStream& out);
