/*
 * Turns Settings into the twelve fixed lines of the settings file plus an optional colour list,
 * and reads such lines back into a SettingsTarget. Each value sits at a fixed line index shared by
 * writer and reader, and kLineContents words every error about that line. The reader calls the
 * target's setters in line order. A file that ends early or holds a bad number therefore throws a
 * LineError after the earlier lines have already been applied. SettingsValueTarget only stores the
 * values it is given.
 */
#include "store/settingsfile.h"

#include "store/integertext.h"
#include "store/lineerror.h"
#include "store/linetext.h"
#include "store/storeerror.h"

#include <array>

namespace chromwick {

namespace {

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

constexpr int kSettingsLineCount = 12;

// What each of lines 1 to 12 holds, as the reader's errors name it.
const std::array<const char*, kSettingsLineCount> kLineContents{
    "the mark of role 1 (1 or 0)",
    "the mark of role 2 (1 or 0)",
    "the mark of role 3 (1 or 0)",
    "the mark of role 4 (1 or 0)",
    "the border width (a whole number, 0 to 4)",
    "double-click copying (1 or 0)",
    "the font name",
    "the font size (a whole number of points)",
    "the font style (a whole number, 0 to 14)",
    "\"Add to Preview with Copy\" (1 or 0)",
    "\"Save temp list\" (1 or 0)",
    "the page shown (a whole number, 0 to 2)",
};

QString expectedAt(int index) {
    return QStringLiteral("%1 was expected here.").arg(QLatin1String(kLineContents[index]));
}

// Line access with the error the reader reports for a missing line (index from 0).
QString lineAt(const TextList& lines, int index) {
    // A file that ends early is refused at the first line it lacks, numbered from 1.
    if (index >= lines.size())
        throw LineError(index + 1,
                        QStringLiteral("The file ends before this line; ") + expectedAt(index));
    return lines.text(index);
}

// The integer of a line, with the error naming what was expected there.
int integerAt(const TextList& lines, int index) {
    const QString text = lineAt(lines, index);
    try {
        return integerFromText(text);
    } catch (const StoreError& error) {
        throw LineError(index + 1, error.message() + QStringLiteral("; ") + expectedAt(index));
    }
}

} // namespace

QStringList writeSettingsLines(const Settings& settings) {
    QStringList lines;
    for (bool role : settings.roles)
        lines << flag(role);
    // The order must match the indexes applySettingsLines reads.
    lines << QString::number(settings.borderIndex) << flag(settings.copyOnDoubleClick)
          << settings.fontName << QString::number(settings.fontSize)
          << QString::number(fontStyleCode(settings.fontStyle)) << flag(settings.addToPreview)
          << flag(settings.saveColours) << QString::number(settings.activePage);
    if (settings.saveColours)
        lines << settings.colours;
    return lines;
}

SettingsFileBytes writeSettingsFile(const Settings& settings, const TextList& colours,
                                    qint64 limit) {
    Settings withoutList = settings;
    // The header lines are made without the string list; the entries are appended from the packed
    // list instead.
    withoutList.colours.clear();
    SettingsFileBytes file{writeLineText(writeSettingsLines(withoutList)), 0};
    if (!settings.saveColours)
        return file;
    // The most entries that keep the file within the limit: the sizes grow with the count.
    const qint64 room = limit - file.bytes.size();
    qsizetype kept = colours.size();
    // A binary search in which fits always fits (zero entries cost nothing) and tooMany never
    // does. With room 30 and ten entries of 8 bytes each: 5 is too many, 2 fits, 3 fits, and 4 is
    // too many, so 3 are kept. When the header alone passes the limit, room is negative and no
    // entries are kept.
    if (lineTextSize(colours) > room) {
        qsizetype fits = 0;
        qsizetype tooMany = colours.size();
        while (tooMany - fits > 1) {
            const qsizetype middle = fits + (tooMany - fits) / 2;
            (lineTextSize(colours, middle) <= room ? fits : tooMany) = middle;
        }
        kept = fits;
    }
    appendLineText(file.bytes, colours, kept);
    file.keptEntries = kept;
    file.droppedEntries = colours.size() - kept;
    return file;
}

void applySettingsLines(TextList lines, SettingsTarget& target) {
    for (int role = 0; role < kRoleCount; ++role)
        target.setRole(role, lineAt(lines, role) == u"1");
    target.setBorderIndex(integerAt(lines, 4));
    // Only "0" changes this option; any other text leaves the target's current state.
    if (lineAt(lines, 5) == u"0")
        target.uncheckCopyOnDoubleClick();
    target.resetSavedTitle();
    // An empty font name keeps the target's font.
    if (const QString name = lineAt(lines, 6); !name.isEmpty())
        target.setFontName(name);
    target.setFontSize(integerAt(lines, 7));
    target.setFontStyle(FontStyle{});
    // An empty style line reads as code 0. Any other text must be an integer, and codes outside
    // 0-14 give the regular style.
    target.setFontStyle(fontStyleFromCode(lineAt(lines, 8).isEmpty() ? 0 : integerAt(lines, 8)));
    target.setAddToPreview(lineAt(lines, 9) == u"1");
    target.setSaveColours(lineAt(lines, 10) == u"1");
    // An empty page line leaves the page as it is.
    if (!lineAt(lines, 11).isEmpty())
        target.setActivePage(integerAt(lines, 11));
    // Entries are handed on only when lines follow the twelfth.
    if (lines.size() <= kSettingsLineCount)
        return;
    lines.removeFirst(kSettingsLineCount); // the list's entries, handed on without a copy
    target.appendColours(std::move(lines));
}

void SettingsValueTarget::setRole(int role, bool checked) {
    Q_ASSERT(role >= 0 && role < kRoleCount);
    value.roles[std::size_t(role)] = checked;
}

void SettingsValueTarget::setBorderIndex(int index) {
    // Any width outside 0-4 is stored as -1.
    value.borderIndex = index >= 0 && index <= 4 ? index : -1;
}

void SettingsValueTarget::uncheckCopyOnDoubleClick() {
    value.copyOnDoubleClick = false;
}

void SettingsValueTarget::setFontName(const QString& name) {
    value.fontName = name;
}

void SettingsValueTarget::setFontSize(int points) {
    value.fontSize = points;
}

void SettingsValueTarget::setFontStyle(const FontStyle& style) {
    value.fontStyle = style;
}

void SettingsValueTarget::setAddToPreview(bool checked) {
    value.addToPreview = checked;
}

void SettingsValueTarget::setSaveColours(bool checked) {
    value.saveColours = checked;
}

void SettingsValueTarget::setActivePage(int index) {
    // Any page outside 0-2 is stored as -1.
    value.activePage = index >= 0 && index <= 2 ? index : -1;
}

void SettingsValueTarget::appendColours(TextList entries) {
    value.colours.append(entries.toStringList());
}

} // namespace chromwick
