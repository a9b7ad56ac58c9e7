#include "app/controls/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace {

const char* const kWineFontFolder = "/usr/share/wine/fonts/";
const char* const kWineFaces[] = {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"};

struct DesignedFamily {
    QString name;
    QStringList standIns; // installed families, the closest in width first
};

// Liberation Sans runs closest to Trebuchet MS in width over the sample text and the bold
// captions set in it, regular and bold alike.
const DesignedFamily kDesignedFamilies[] = {
    {"Tahoma", {"DejaVu Sans Condensed", "DejaVu Sans"}},
    {"Trebuchet MS", {"Liberation Sans", "DejaVu Sans Condensed", "DejaVu Sans"}},
    {"MS Sans Serif", {"Tahoma", "DejaVu Sans Condensed", "DejaVu Sans"}},
};

// Designed family -> the installed family that draws it.
QHash<QString, QString> resolveDesignedFamilies() {
    for (const char* face : kWineFaces) {
        const QString path = QString::fromLatin1(kWineFontFolder) + QString::fromLatin1(face);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
    // One list of the installed families: QFontDatabase::hasFamily asks fontconfig to resolve
    // an alias for every name it is given, which cost more than the rest of this together.
    const QStringList families = QFontDatabase::families();
    const auto isInstalled = [&families](const QString& family) {
        return families.contains(family, Qt::CaseInsensitive);
    };
    QHash<QString, QString> installed;
    for (const DesignedFamily& designed : kDesignedFamilies) {
        QString family = designed.name;
        if (!isInstalled(family)) {
            for (const QString& standIn : designed.standIns) {
                if (isInstalled(standIn)) {
                    family = standIn;
                    QFont::insertSubstitution(designed.name, family);
                    break;
                }
            }
        }
        installed.insert(designed.name, family);
    }
    return installed;
}

const QHash<QString, QString>& designedFamilies() {
    static const QHash<QString, QString> families = resolveDesignedFamilies();
    return families;
}

} // namespace

void installDesignedFonts() {
    (void)designedFamilies();
}

QString installedFamilyFor(const QString& family) {
    return designedFamilies().value(family, family);
}

QFont pixelFont(const QString& family, int pixelHeight, bool bold) {
    installDesignedFonts();
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
