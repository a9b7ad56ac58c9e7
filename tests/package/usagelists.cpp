/*
 * Reads the options and commands named in the help text and in the roff manual page into two
 * UsageLists, then reports each name found in only one of them. Both readers scan line by line and
 * pick out one tag per entry. Each tag goes to addOptionsOf and addCommandOf. sortUnique then
 * leaves both lists sorted with no repeats, so usageDifferences can compare them as sets, and its
 * lines come out in name order.
 */
#include "usagelists.h"

#include <QRegularExpression>

namespace {

// Options in a tag: a dash at the start or after a blank, comma, bracket, bar or parenthesis.
void addOptionsOf(const QString& tag, QStringList& options) {
    // An option is one or two dashes, a letter, then letters, digits or dashes, so "=" and
    // brackets end it. "--capture[=N]" gives "--capture", and "-h, --help" gives "-h" and
    // "--help". A dash inside a word such as "re-run" has no listed character before it and is
    // skipped.
    static const QRegularExpression option(
        QStringLiteral(R"((?:^|[\s,\[\]|(])(--?[A-Za-z][A-Za-z0-9-]*))"));
    for (auto it = option.globalMatch(tag); it.hasNext();)
        options.append(it.next().captured(1));
}

// A command: the first word of a tag, a lower-case name.
void addCommandOf(const QString& tag, QStringList& commands) {
    // The word must be followed by a blank or the end of the tag: "check CODE" gives "check",
    // while "Check" or "check:" give nothing.
    static const QRegularExpression command(QStringLiteral(R"(^([a-z][a-z0-9-]*)(?:\s|$))"));
    const QRegularExpressionMatch match = command.match(tag);
    if (match.hasMatch())
        commands.append(match.captured(1));
}

void sortUnique(QStringList& list) {
    // Sorting first leaves the result ordered; removeDuplicates then drops the later copies of
    // each name.
    list.sort();
    list.removeDuplicates();
}

// The words of a roff request's arguments, with "double quotes" grouping blanks.
QStringList roffArguments(const QString& text) {
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (const QChar c : text) {
        // A quote toggles quoting and is itself dropped, but it marks a word as begun, so an empty
        // pair of quotes still yields an empty word. For example, "a b" c in quotes gives "a b"
        // and "c".
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word.append(c);
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

// The text a roff line shows: font requests (.B, .BR, ...) resolved, escapes dropped.
QString roffText(const QString& line) {
    // Any request of one or two capitals matches; a line that is not a request is kept as it
    // stands. For example, .BR \-\-capture [=N] gives the words \-\-capture and [=N], joined to
    // \-\-capture[=N], which the steps below turn into --capture[=N].
    static const QRegularExpression request(QStringLiteral(R"(^\.([A-Z]{1,2})(?:\s+(.*))?$)"));
    QString text = line;
    if (const QRegularExpressionMatch match = request.match(line); match.hasMatch()) {
        const QString name = match.captured(1);
        const QStringList words = roffArguments(match.captured(2));
        // .B and .I set their words apart; .BR, .RB, .IR ... alternate fonts without blanks.
        text = words.join(name.size() == 1 ? QStringLiteral(" ") : QString());
    }
    // Removes \fB, \fI, \fR, \fP and the \f(xx and \f[name] forms, which change font inside a
    // line.
    static const QRegularExpression fontEscape(QStringLiteral(R"(\\f(?:[BIRP]|\(\w\w|\[\w*\]))"));
    text.remove(fontEscape);
    // The escaped dash becomes a plain one so options keep their dashes; \& and \c are then
    // removed without leaving a character.
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    text.remove(QStringLiteral("\\&"));
    text.remove(QStringLiteral("\\c"));
    return text.trimmed();
}

QString listOf(const QStringList& items) {
    // An empty list prints as "(none)" rather than as nothing.
    return items.isEmpty() ? QStringLiteral("(none)") : items.join(QStringLiteral(" "));
}

} // namespace

UsageLists usageOfHelp(const QString& help) {
    static const QRegularExpression heading(QStringLiteral(R"(^(\S.*):\s*$)"));
    static const QRegularExpression item(QStringLiteral(R"(^ {1,4}(\S.*)$)"));
    static const QRegularExpression usage(
        QStringLiteral(R"(^\s*(?:(?:Usage|or):\s*)?chromwick\s+(\S.*)$)"));
    UsageLists lists;
    bool commandSection = false;
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        // Usage lines are tried first, so they never count as headings or items; "   or: chromwick
        // convert IN OUT" gives the command "convert".
        if (const QRegularExpressionMatch match = usage.match(line); match.hasMatch()) {
            addCommandOf(match.captured(1), lists.commands);
            addOptionsOf(match.captured(1), lists.options); // a command's own options
            continue;
        }
        if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
            // Each heading starts a new section. Only a heading containing "command" in any case,
            // such as "Commands:", lets non-dash items name commands, and a later "Options:" turns
            // that off again.
            commandSection =
                match.captured(1).contains(QStringLiteral("command"), Qt::CaseInsensitive);
            continue;
        }
        // Lines indented by five or more blanks or by a tab fail this pattern, which is how
        // description lines under an item are left out.
        const QRegularExpressionMatch match = item.match(line);
        if (!match.hasMatch())
            continue;
        // "-h, --help  Show help" gives the tag "-h, --help", so options named in a description
        // are not counted; with no double blank the whole text is the tag.
        const QString tag = match.captured(1).section(QStringLiteral("  "), 0, 0);
        if (tag.startsWith(QLatin1Char('-'))) {
            addOptionsOf(tag, lists.options);
        } else if (commandSection) {
            addCommandOf(tag, lists.commands);
            addOptionsOf(tag, lists.options);
        }
    }
    sortUnique(lists.options);
    sortUnique(lists.commands);
    return lists;
}

UsageLists usageOfManualPage(const QString& roff) {
    UsageLists lists;
    QString section;
    bool tagFollows = false;
    for (const QString& line : roff.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral(".\\\"")) || line.startsWith(QStringLiteral("'\\\"")))
            continue; // a comment
        if (line.startsWith(QStringLiteral(".SH"))) {
            // Quotes are dropped and the name is put in capitals, so .SH "Options" and .SH OPTIONS
            // both give "OPTIONS"; a new section also cancels a pending tag.
            section = roffArguments(line.mid(3)).join(QLatin1Char(' ')).toUpper();
            tagFollows = false;
            continue;
        }
        if (line.startsWith(QStringLiteral(".TP"))) {
            // A .SH, .TP or comment line between .TP and its tag does not use up the tag.
            tagFollows = true;
            continue;
        }
        if (!tagFollows)
            continue;
        // Clearing the flag keeps the paragraph below the tag out of the lists; a tag under any
        // other section is read and dropped.
        tagFollows = false;
        const QString tag = roffText(line);
        if (section == QLatin1String("OPTIONS")) {
            addOptionsOf(tag, lists.options);
        } else if (section == QLatin1String("COMMANDS")) {
            addCommandOf(tag, lists.commands);
            addOptionsOf(tag, lists.options);
        }
    }
    sortUnique(lists.options);
    sortUnique(lists.commands);
    return lists;
}

QStringList usageDifferences(const UsageLists& help, const UsageLists& manualPage,
                             const QString& manualPageName) {
    QStringList lines;
    const auto compare = [&](const QString& kind, const QStringList& inHelp,
                             const QStringList& inPage, const QString& pageSection) {
        for (const QString& name : inHelp) {
            if (!inPage.contains(name))
                lines.append(QStringLiteral("%1 '%2' is in 'chromwick --help' but not in %3: "
                                            "add a .TP entry for it under .SH %4")
                                 .arg(kind, name, manualPageName, pageSection));
        }
        for (const QString& name : inPage) {
            if (!inHelp.contains(name))
                lines.append(QStringLiteral("%1 '%2' is in %3 (.SH %4) but not in "
                                            "'chromwick --help': remove it from the page, or "
                                            "the program lost it")
                                 .arg(kind, name, manualPageName, pageSection));
        }
    };
    compare(QStringLiteral("option"), help.options, manualPage.options, QStringLiteral("OPTIONS"));
    compare(QStringLiteral("command"), help.commands, manualPage.commands,
            QStringLiteral("COMMANDS"));
    // The two full lists are added only when something differs, so lists that agree give an empty
    // result.
    if (!lines.isEmpty()) {
        lines.append(QStringLiteral("options in --help: %1; in the page: %2")
                         .arg(listOf(help.options), listOf(manualPage.options)));
        lines.append(QStringLiteral("commands in --help: %1; in the page: %2")
                         .arg(listOf(help.commands), listOf(manualPage.commands)));
    }
    return lines;
}
