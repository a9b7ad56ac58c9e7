#include "app/controls/fonts.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <QWidget>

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

// The first installed family of the designed family's stand-ins that is drawn from outlines.
QString outlineStandInFor(const QString& family) {
    for (const DesignedFamily& designed : kDesignedFamilies) {
        if (designed.name != family)
            continue;
        for (const QString& standIn : designed.standIns)
            if (QFontDatabase::isSmoothlyScalable(installedFamilyFor(standIn)))
                return standIn;
    }
    return QString();
}

// Keeps its control's font right for the screen the control is on.
class SharpFontKeeper : public QObject {
public:
    SharpFontKeeper(QWidget* control, const QFont& designed)
        : QObject(control), m_control(control), m_designed(designed) {
        control->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_control &&
            (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal))
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply() {
        const QFont font = fontForPixelRatio(m_designed, m_control->devicePixelRatioF());
        if (m_control->font() != font)
            m_control->setFont(font);
    }

    QWidget* m_control;
    QFont m_designed;
};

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

QFont fontForPixelRatio(const QFont& designed, qreal ratio) {
    if (qFuzzyCompare(ratio, 1.0))
        return designed;
    const QString family = designed.family();
    if (QFontDatabase::isSmoothlyScalable(installedFamilyFor(family)))
        return designed;
    const QString standIn = outlineStandInFor(family);
    if (standIn.isEmpty())
        return designed;
    QFont font = designed;
    font.setFamily(standIn);
    return font;
}

void keepFontSharp(QWidget* control, const QFont& designed) {
    new SharpFontKeeper(control, designed);
}
