#pragma once
// The settings file "chromwick2.preview": lines 1-12 of settings, then the preview list.
#include "store/fileaccess.h"
#include "store/fontstyle.h"
#include "store/textlist.h"
#include <QStringList>
#include <array>

namespace chromwick {

inline constexpr char kSettingsFileName[] = "chromwick2.preview";
constexpr int kRoleCount = 4;

struct Settings {
    std::array<bool, kRoleCount> roles{true, false, false, false};
    int borderIndex = -1;
    bool copyOnDoubleClick = true;
    QString fontName;
    int fontSize = 8;
    FontStyle fontStyle;
    bool addToPreview = true;
    bool saveColours = false;
    int activePage = 2;
    QStringList colours; // written only when saveColours is set
    bool operator==(const Settings&) const = default;
};

QStringList writeSettingsLines(const Settings& settings);
struct SettingsFileBytes {
    QByteArray bytes;
    // Of the list given, when saveColours is set: the entries written and those left out.
    qsizetype keptEntries = 0;
    qsizetype droppedEntries = 0;
};
// The whole file's bytes with the list given packed: lines 1-12 of `settings`, then `colours`
// when saveColours is set (settings.colours is not read). The same bytes as
// writeLineText(writeSettingsLines(settings)) with that list, without a copy of it. A file
// that would be larger than `limit` keeps only as many of the list's first entries as fit:
// the program never writes a file it would refuse to read.
SettingsFileBytes writeSettingsFile(const Settings& settings, const TextList& colours,
                                    qint64 limit = kMaxReadBytes);

// What the reader sets, in its order. The window implements it; tests use a plain struct.
class SettingsTarget {
public:
    virtual ~SettingsTarget() = default;
    virtual void setRole(int role, bool checked) = 0;
    virtual void setBorderIndex(int index) = 0;
    virtual void uncheckCopyOnDoubleClick() = 0; // only line 6 = "0" calls it
    virtual void resetSavedTitle() = 0;
    virtual void setFontName(const QString& name) = 0; // not called for an empty line
    virtual void setFontSize(int points) = 0;
    virtual void setFontStyle(const FontStyle& style) = 0;
    virtual void setAddToPreview(bool checked) = 0;
    virtual void setSaveColours(bool checked) = 0;
    virtual void setActivePage(int index) = 0; // not called for an empty line
    // Lines 13 onwards, all in one step; not called when there are none.
    virtual void appendColours(TextList entries) = 0;
};

// Applies the lines one by one and stops at the first missing line or bad integer by
// throwing LineError with the line and what was expected there ("The file ends before this
// line; ..." / "'x' is not a valid integer value; ..."); whatever was applied before stays
// applied.
void applySettingsLines(TextList lines, SettingsTarget& target);
inline void applySettingsLines(const QStringList& lines, SettingsTarget& target) {
    applySettingsLines(TextList(lines), target);
}

// A SettingsTarget that fills a Settings value (starting from the given one).
class SettingsValueTarget : public SettingsTarget {
public:
    explicit SettingsValueTarget(Settings initial = {}) : value(std::move(initial)) {}
    Settings value;
    void setRole(int role, bool checked) override;
    void setBorderIndex(int index) override;
    void uncheckCopyOnDoubleClick() override;
    void resetSavedTitle() override {}
    void setFontName(const QString& name) override;
    void setFontSize(int points) override;
    void setFontStyle(const FontStyle& style) override;
    void setAddToPreview(bool checked) override;
    void setSaveColours(bool checked) override;
    void setActivePage(int index) override;
    void appendColours(TextList entries) override;
};

} // namespace chromwick
