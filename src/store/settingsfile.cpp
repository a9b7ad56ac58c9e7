#include "store/settingsfile.h"

#include "store/integertext.h"
#include "store/linetext.h"
#include "store/storeerror.h"

namespace chromwick {

namespace {

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

constexpr int kSettingsLineCount = 12;

// Line access with the error the reader reports for a missing line (index from 0).
QString lineAt(const TextList& lines, int index) {
    if (index >= lines.size())
        throw StoreError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return lines.text(index);
}

} // namespace

QStringList writeSettingsLines(const Settings& settings) {
    QStringList lines;
    for (bool role : settings.roles)
        lines << flag(role);
    lines << QString::number(settings.borderIndex) << flag(settings.copyOnDoubleClick)
          << settings.fontName << QString::number(settings.fontSize)
          << QString::number(fontStyleCode(settings.fontStyle)) << flag(settings.addToPreview)
          << flag(settings.saveColours) << QString::number(settings.activePage);
    if (settings.saveColours)
        lines << settings.colours;
    return lines;
}

QByteArray writeSettingsFile(const Settings& settings, const TextList& colours) {
    Settings withoutList = settings;
    withoutList.colours.clear();
    QByteArray bytes = writeLineText(writeSettingsLines(withoutList));
    if (settings.saveColours)
        appendLineText(bytes, colours);
    return bytes;
}

void applySettingsLines(TextList lines, SettingsTarget& target) {
    for (int role = 0; role < kRoleCount; ++role)
        target.setRole(role, lineAt(lines, role) == u"1");
    target.setBorderIndex(integerFromText(lineAt(lines, 4)));
    if (lineAt(lines, 5) == u"0")
        target.uncheckCopyOnDoubleClick();
    target.resetSavedTitle();
    if (const QString name = lineAt(lines, 6); !name.isEmpty())
        target.setFontName(name);
    target.setFontSize(integerFromText(lineAt(lines, 7)));
    target.setFontStyle(FontStyle{});
    const QString styleLine = lineAt(lines, 8);
    target.setFontStyle(fontStyleFromCode(styleLine.isEmpty() ? 0 : integerFromText(styleLine)));
    target.setAddToPreview(lineAt(lines, 9) == u"1");
    target.setSaveColours(lineAt(lines, 10) == u"1");
    if (const QString page = lineAt(lines, 11); !page.isEmpty())
        target.setActivePage(integerFromText(page));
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
    value.activePage = index >= 0 && index <= 2 ? index : -1;
}

void SettingsValueTarget::appendColours(TextList entries) {
    value.colours.append(entries.toStringList());
}

} // namespace chromwick
