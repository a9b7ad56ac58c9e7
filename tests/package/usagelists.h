#pragma once
// The options and commands that 'chromwick --help' and the manual page list, read from their
// texts, and what one lists that the other does not.
#include <QString>
#include <QStringList>

struct UsageLists {
    QStringList options;  // "-h", "--help", "--capture": sorted, each once
    QStringList commands; // "check": sorted, each once
};

// The help text: an item is a line indented by one to four blanks; its tag runs up to the first
// two blanks in a row. A tag starting with '-' names options ("-h, --help", "--capture[=N]");
// under a heading that mentions commands ("Commands:") a tag starting with a lower-case word
// names that command, and any options in the rest of its tag count too ("check CODE [--json]").
// A usage line ("Usage: chromwick check CODE", "   or: chromwick convert ...") names the word
// after "chromwick" as a command. Deeper-indented lines continue the item above them.
UsageLists usageOfHelp(const QString& help);

// The manual page (roff with the man macros): the tag line after each .TP under .SH OPTIONS
// names options; under .SH COMMANDS its first word is a command and its options count too.
UsageLists usageOfManualPage(const QString& roff);

// One line for each option or command that one of the two lists and the other does not,
// saying what is missing where. manualPageName names the page in the lines.
QStringList usageDifferences(const UsageLists& help, const UsageLists& manualPage,
                             const QString& manualPageName);
