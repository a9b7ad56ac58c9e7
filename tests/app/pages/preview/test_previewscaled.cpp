// The Preview page on scaled screens (the test's environment sets QT_SCALE_FACTOR, or screens of
// their own pixel ratios; with several, the window visits each): the tab set's captions are
// drawn as tall as the page's other small captions, and the preview list's frame is whole on
// all four sides.
#include "app/controls/fonts.h"
#include "drawncaption.h"
#include "formfixture.h"
#include "previewhelpers.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <QWindow>
#include <QtMath>

namespace {

// Ink: pixels much darker than the light grounds and the grey frame lines around them.
bool isInk(QRgb pixel) {
    return qGray(pixel) < 96;
}

// The box around the ink of `image` inside `area` (device pixels).
QRect inkBox(const QImage& image, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage grabbed(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// `text` drawn at the pixel ratio in the page's small caption font, Tahoma 11 pixels high, as a
// label draws it: the size of its ink in device pixels.
QSize captionInk(const QString& text, qreal ratio) {
    const QImage image = drawnCaption(text, pixelFont("Tahoma", 11), ratio);
    return inkBox(image, image.rect()).size();
}

// Puts the window on `screen` and waits until its controls draw at that screen's ratio.
bool showOn(MainWindow& form, QScreen* screen) {
    form.windowHandle()->setScreen(screen);
    form.move(screen->geometry().topLeft());
    return QTest::qWaitFor([&] {
        return form.screen() == screen &&
               qFuzzyCompare(form.devicePixelRatioF(), screen->devicePixelRatio());
    });
}

} // namespace

class TestPreviewScaled : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(QGuiApplication::screens().size() > 1 ||
                QGuiApplication::primaryScreen()->devicePixelRatio() > 1.0);
    }

    // A bitmap face draws its captions tiny and spread apart off 1:1; the tab set draws them as
    // the page's other captions are drawn.
    void tabCaptionsAreAsTallAsOtherCaptions() {
        FormFixture f;
        PreviewPage* page = openPreviewPage(*f.form);
        QTabBar* tabs = page->sheetTabs;
        for (QScreen* screen : QGuiApplication::screens()) {
            QVERIFY(showOn(*f.form, screen));
            const qreal ratio = tabs->devicePixelRatioF();
            if (qFuzzyCompare(ratio, 1.0))
                continue; // the designed face, at the size it is made for
            const QImage picture = grabbed(tabs);
            for (int tab = 0; tab < tabs->count(); ++tab) {
                const QRect caption = tabs->tabRect(tab).adjusted(3, 3, -3, -3);
                const QRect device(caption.topLeft() * ratio, caption.size() * ratio);
                const QSize shown = inkBox(picture, device).size();
                const QSize expected = captionInk(tabs->tabText(tab), ratio);
                const bool asTall = qAbs(shown.height() - expected.height()) <= 1;
                const bool asWide =
                    qAbs(shown.width() - expected.width()) <= std::max(2, expected.width() / 20);
                QVERIFY2(asTall && asWide,
                         qPrintable(QString("\"%1\" at %2: %3 x %4 device pixels, other "
                                            "captions %5 x %6")
                                        .arg(tabs->tabText(tab))
                                        .arg(ratio)
                                        .arg(shown.width())
                                        .arg(shown.height())
                                        .arg(expected.width())
                                        .arg(expected.height())));
            }
        }
    }

    // Each side of the list's frame shows along its length, in the window as it is composed:
    // a frame line in one of the two outermost device pixels the list owns.
    void listFrameIsWhole() {
        FormFixture f;
        PreviewPage* page = openPreviewPage(*f.form);
        ColourListBox* list = page->previewList;
        for (QScreen* screen : QGuiApplication::screens()) {
            QVERIFY(showOn(*f.form, screen));
            const qreal ratio = list->devicePixelRatioF();
            const QImage window = grabbed(f.form.get());
            const QRgb face = list->palette().color(QPalette::Button).rgb();
            const auto isLine = [&](int x, int y) {
                return qAbs(qGray(window.pixel(x, y)) - qGray(face)) > 24;
            };
            const QRectF logical(list->mapTo(f.form.get(), QPoint(0, 0)), list->size());
            const int left = qCeil(logical.left() * ratio - 1e-6);
            const int top = qCeil(logical.top() * ratio - 1e-6);
            const int right = qFloor((logical.left() + logical.width()) * ratio + 1e-6) - 1;
            const int bottom = qFloor((logical.top() + logical.height()) * ratio + 1e-6) - 1;
            QStringList missing;
            for (int step = 1; step < 8; ++step) {
                const int x = left + (right - left) * step / 8;
                const int y = top + (bottom - top) * step / 8;
                if (!isLine(left, y) && !isLine(left + 1, y))
                    missing << QString("left at %1").arg(y);
                if (!isLine(right, y) && !isLine(right - 1, y))
                    missing << QString("right at %1").arg(y);
                if (!isLine(x, top) && !isLine(x, top + 1))
                    missing << QString("top at %1").arg(x);
                if (!isLine(x, bottom) && !isLine(x, bottom - 1))
                    missing << QString("bottom at %1").arg(x);
            }
            QVERIFY2(missing.isEmpty(),
                     qPrintable(QString("at %1: ").arg(ratio) + missing.join(", ")));
        }
    }
};

QTEST_MAIN(TestPreviewScaled)
#include "test_previewscaled.moc"
