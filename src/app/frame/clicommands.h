#pragma once
// The commands scripts run without a window: check, css, contrast, gradient, convert, simulate
// and palette-check. They need no display and run before any application object exists.
#include <QString>
#include <QStringList>

class QTextStream;

bool isCliCommand(const QString& word);

// arguments: the command word first. Reports on out and err; returns the exit code: 0 done,
// 1 bad input, 2 wrong usage.
int runCliCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The commands' part of --help.
void printCliCommands(QTextStream& out);

// Each command with the arguments after its word; notes and the names of bad colours go to err.
// They return the exit code or throw CliUsageError or CliInputError.
int cliCheck(const QStringList& arguments, QTextStream& out, QTextStream& err);
int cliCss(const QStringList& arguments, QTextStream& out, QTextStream& err);
int cliContrast(const QStringList& arguments, QTextStream& out, QTextStream& err);
int cliGradient(const QStringList& arguments, QTextStream& out, QTextStream& err);
int cliConvert(const QStringList& arguments, QTextStream& out, QTextStream& err);
int cliSimulate(const QStringList& arguments, QTextStream& out, QTextStream& err);
// Exit code 1 when some colours are hard to tell apart.
int cliPaletteCheck(const QStringList& arguments, QTextStream& out, QTextStream& err);
