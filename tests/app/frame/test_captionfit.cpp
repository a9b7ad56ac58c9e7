// Every caption on every page fits the control's fixed rectangle with the faces the set-up
// installs: Wine's Tahoma and MS Sans Serif, and Liberation Sans for Trebuchet MS; also drawn on
// screens scaled by 1.5 and 2 (the test runs there as well).
#include "app/controls/fonts.h"
#include "app/controls/rolechecklist.h"
#include "app/pages/othercolours/colourcheck.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/preview/previewpage.h"
#include "app/pages/safecolours/safecolourspage.h"
#include "drawncaption.h"
#include "formfixture.h"
#include "pages/preview/previewhelpers.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtMath>

namespace {

// A caption and the rectangle it is drawn in, in its control's coordinates.
struct Caption {
    QString where;
    QString text;
    QFont font;
    QRect room;
};

QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QRect labelRoom(const QLabel* label) {
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                -label->margin());
    if (label->indent() > 0)
        room.adjust(label->indent(), 0, 0, 0);
    return room;
}

QRect buttonRoom(const QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(contents, &option, button);
}

// The room the letters' ink takes, drawn as a control draws its caption at the screen's pixel
// ratio: from the pen position to the right edge of the last letter (a trailing blank needs
// none), from the highest to the lowest inked row, in logical pixels (a part of one counts).
QSize inkSize(const QString& text, const QFont& font, qreal ratio) {
    const QImage image = drawnCaption(text, font, ratio);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return QSize(qCeil((ink.right() + 1) / ratio - 1e-6), qCeil(ink.height() / ratio - 1e-6));
}

// The captions of the page's controls: labels that do not wrap, check boxes, push buttons and
// the items of role check lists.
QList<Caption> captionsOn(QWidget* page, const QString& pageName) {
    QList<Caption> captions;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        const QString where = pageName + " / " + nameOf(widget);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().isEmpty() && !label->wordWrap())
                captions.append({where, label->text(), label->font(), labelRoom(label)});
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            captions.append(
                {where, box->text(), box->font(), buttonRoom(box, QStyle::SE_CheckBoxContents)});
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            captions.append({where, button->text(), button->font(),
                             buttonRoom(button, QStyle::SE_PushButtonContents)});
        } else if (auto* roles = qobject_cast<RoleCheckList*>(widget)) {
            for (int i = 0; i < roles->count(); ++i)
                captions.append({where + " item " + QString::number(i), roles->caption(i),
                                 roles->font(), roles->captionRect(i)});
        }
    }
    return captions;
}

} // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT
private slots:
    // The check means something only with the faces the set-up installs.
    void theDesignedFamiliesAreDrawnByTheInstalledFaces_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("face");
        QTest::newRow("Tahoma") << "Tahoma"
                                << "Tahoma";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "MS Sans Serif";
        QTest::newRow("Trebuchet MS") << "Trebuchet MS"
                                      << "Liberation Sans";
    }
    void theDesignedFamiliesAreDrawnByTheInstalledFaces() {
        QFETCH(QString, family);
        QFETCH(QString, face);
        FormFixture f;
        for (bool bold : {false, true}) {
            const QFont font = pixelFont(family, 11, bold);
            QCOMPARE(font.family(), family); // the font keeps its designed name
            QVERIFY2(QFontInfo(font).family() == face,
                     qPrintable(QString("%1 is drawn by %2: run the set-up (fonts-wine, "
                                        "fonts-liberation2)")
                                    .arg(family, QFontInfo(font).family())));
        }
        QCOMPARE(installedFamilyFor(family), face == family ? family : face);
    }

    // Every caption, with the longest texts the variable ones take.
    void everyCaptionFitsItsRectangle() {
        FormFixture f;
        MainWindow& form = *f.form;
        QCOMPARE(form.frameGeometry().size(), QSize(750, 525));
        ColourCheck* check = form.otherColoursTab->check;
        check->hexField->setText("FF6698");
        check->onCheck(); // the longer status line: "... is not safe ..."
        PreviewPage* preview = openPreviewPage(form);
        addEntries(preview, {"FF0000"});
        clickEntry(preview->previewList, 0); // the longest kind: "safe/x11"
        QCOMPARE(preview->entryKindLabel->text(), QString("safe/x11"));

        const QList<QPair<QWidget*, QString>> pages = {{form.safeColoursTab, "Safe Colours"},
                                                       {form.previewPage(), "Preview"},
                                                       {form.otherColoursTab, "Other Colours"}};
        QStringList clipped, texts;
        for (const auto& [page, name] : pages) {
            for (const Caption& caption : captionsOn(page, name)) {
                const QSize needed = inkSize(caption.text, caption.font, page->devicePixelRatioF());
                texts << caption.text;
                if (needed.width() > caption.room.width() ||
                    needed.height() > caption.room.height())
                    clipped << QString("%1 \"%2\": needs %3 x %4, has %5 x %6")
                                   .arg(caption.where, caption.text)
                                   .arg(needed.width())
                                   .arg(needed.height())
                                   .arg(caption.room.width())
                                   .arg(caption.room.height());
            }
        }
        // The walk reaches labels, check boxes, buttons and check list items on every page.
        for (const char* text : {"Copy to clipboard with Double click ", " Select Colour:",
                                 "Select object(s):", "Border Rectangle", "Save temp list", "Font",
                                 "Select Colour (palette)", "Get Colour from Screen",
                                 "Auto Add to Preview", "HEX:", "safe/x11", "CSS:", "Check CSS"})
            QVERIFY2(texts.contains(text), qPrintable(text));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("\n")));
    }
};

QTEST_MAIN(TestCaptionFit)
#include "test_captionfit.moc"
