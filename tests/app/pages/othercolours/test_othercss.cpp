// The Other Colours page's CSS field and forms: any CSS colour checked through the HEX field,
// what the code leaves out said, the forms of the checked colour, their copy, and their room.
#include "app/controls/stringgrid.h"
#include "app/pages/othercolours/cssformspanel.h"
#include "recordingseam.h"
#include "test_othersupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each call reads the panel from the fixture's page again, so every test sees the panel of its own
// fixture.
CssFormsPanel* cssOf(FormFixture& f) {
    return otherPage(f)->cssForms;
}

// Collects the fields' texts in the panel's own order. The tests below rely on that order: index 0
// is the HEX form, 1 the rgb() form, 3 hwb(), 7 oklch() and 8 display-p3.
QStringList formTexts(CssFormsPanel* panel) {
    QStringList texts;
    for (QLineEdit* field : panel->formFields)
        texts << field->text();
    return texts;
}

} // namespace

class TestOtherCss : public QObject {
    Q_OBJECT
private slots:
    void checksAnyCssColour_data();
    void checksAnyCssColour();
    void showsTheFormsOfTheCheckedColour();
    void copiesAWholeForm();
    void newControlsOverlapNothing_data();
    void newControlsOverlapNothing();
};

void TestOtherCss::checksAnyCssColour_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hex");      // the HEX field after the check
    QTest::addColumn<QStringList>("told"); // the boxes shown
    // An empty "told" list means the check shows no box at all. The two reason rows expect FFFFFF
    // because nothing is checked, so the first show's white stays in the HEX field.
    QTest::newRow("oklch outside sRGB")
        << "oklch(62.8% 0.258 29.2)"
        << "FF0000"
        << QStringList{"#FF0000 is checked: outside sRGB: brought into it by gamut mapping."};
    QTest::newRow("alpha left out")
        << "#1a2b3c80"
        << "1A2B3C" << QStringList{"#1A2B3C is checked: alpha 0.5 left out."};
    QTest::newRow("a name") << "RebeccaPurple"
                            << "663399" << QStringList{};
    QTest::newRow("color-mix()") << "color-mix(in srgb, red, blue)"
                                 << "800080" << QStringList{};
    QTest::newRow("a bare hex word") << "abc"
                                     << "AABBCC" << QStringList{};
    QTest::newRow("currentcolor: the reason, nothing checked")
        << "currentcolor"
        << "FFFFFF"
        << QStringList{"\"currentcolor\" is not a CSS colour: currentcolor is the colour of the "
                       "element it stands on; alone it is no colour."};
    QTest::newRow("a typo") << "rgb(1 2 3"
                            << "FFFFFF"
                            << QStringList{"\"rgb(1 2 3\" is not a CSS colour: rgb() is not "
                                           "closed with \")\"."};
}

void TestOtherCss::checksAnyCssColour() {
    QFETCH(QString, typed);
    QFETCH(QString, hex);
    QFETCH(QStringList, told);
    FormFixture f;
    CssFormsPanel* panel = cssOf(f);
    QTest::keyClicks(panel->cssField, typed);
    // Return alone starts the CSS check; the test never clicks cssCheckButton.
    QTest::keyClick(panel->cssField, Qt::Key_Return);
    QCOMPARE(checkOf(f)->hexField->text(), hex);
    QCOMPARE(f.seam.texts(), told);
    // The page's own check ran: status line, RGB field and strip follow the code.
    QCOMPARE(checkOf(f)->rgbField->text(), chromwick::rgbText(hex));
    QVERIFY(checkOf(f)->statusLine->text().startsWith("#" + hex + ": "));
    // Cell 1 of the strip holds the checked colour; cell 0 belongs to the screenshot pointer.
    QCOMPARE(checkOf(f)->suggestionStrip->cell(1, 0), hex);
}

void TestOtherCss::showsTheFormsOfTheCheckedColour() {
    FormFixture f;
    CssFormsPanel* panel = cssOf(f);
    // The first show's white.
    QCOMPARE(formTexts(panel).first(), QString("#FFFFFF"));
    // Index 7 is the oklch() form, so white reads as lightness 1 with no chroma.
    QCOMPARE(formTexts(panel).at(7), QString("oklch(1 0 0)"));
    // Any check, here from the HEX field.
    checkOf(f)->hexField->setText("1A2B3C");
    // Calls the check directly instead of clicking; any check is expected to refill the forms.
    checkOf(f)->onCheck();
    // The rgb() form gives the three hex pairs in decimal: 0x1A = 26, 0x2B = 43, 0x3C = 60.
    QCOMPARE(
        formTexts(panel),
        QStringList({"#1A2B3C", "rgb(26, 43, 60)", "hsl(210 39.5% 16.9%)", "hwb(210 10.2% 76.5%)",
                     "lab(16.68 -2.85 -13.25)", "lch(16.68 13.55 257.85)",
                     "oklab(0.28261 -0.0137 -0.03633)", "oklch(0.28261 0.03883 249.34)",
                     "color(display-p3 0.1165 0.1668 0.2295)"}));
    for (QLineEdit* field : panel->formFields) {
        QVERIFY(field->isReadOnly());
        QVERIFY(field->accessibleName().endsWith(" form"));
    }
    QCOMPARE(panel->cssField->accessibleName(), QString("CSS colour"));
    QCOMPARE(panel->cssCheckButton->accessibleName(), QString("Check CSS"));
}

// As the RGB field: more than two characters selected copy the whole form with the flash;
// exactly two copy nothing.
void TestOtherCss::copiesAWholeForm() {
    // Focus and Ctrl+C reach a field only in an active window, so the test waits for activation
    // first.
    FormFixture f;
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    checkOf(f)->hexField->setText("1A2B3C");
    checkOf(f)->onCheck();
    QLineEdit* oklch = cssOf(f)->formFields[7];
    oklch->setFocus();
    // Selects five characters, more than two, so the whole oklch() text is copied and not just
    // "oklch".
    oklch->setSelection(0, 5);
    QTest::keyClick(oklch, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("oklch(0.28261 0.03883 249.34)"));
    QCOMPARE(f.form->windowTitle(),
             QString("Chromwick [copy colour : oklch(0.28261 0.03883 249.34)]"));
    // A marker text in the clipboard shows whether the next copy wrote anything.
    QApplication::clipboard()->setText("before");
    QLineEdit* rgb = cssOf(f)->formFields[1];
    rgb->setFocus();
    // Exactly two characters are selected, so nothing is copied and the marker stays.
    rgb->setSelection(0, 2);
    QTest::keyClick(rgb, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("before"));
    // Nothing selected: the page's usual copy of the HEX code.
    rgb->deselect();
    QTest::keyClick(rgb, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("#1A2B3C"));
}

void TestOtherCss::newControlsOverlapNothing_data() {
    QTest::addColumn<QSize>("window");
    // The design window gives the page its design width of 712; the larger size makes anchored
    // controls move and grow.
    QTest::newRow("design size") << QSize(750, 525);
    QTest::newRow("larger") << QSize(1011, 707);
}

// On the page, clear of every other control; every form's text fits its field.
void TestOtherCss::newControlsOverlapNothing() {
    QFETCH(QSize, window);
    FormFixture f;
    f.form->resize(window);
    OtherColoursPage* page = otherPage(f);
    // The resize is laid out later, so the test waits until the page has at least its design
    // width.
    QTRY_VERIFY(page->width() >= 712);
    checkOf(f)->hexField->setText("1A2B3C"); // a long display-p3 form
    checkOf(f)->onCheck();
    CssFormsPanel* panel = cssOf(f);
    QList<QWidget*> added{panel->cssCaption, panel->cssField, panel->cssCheckButton};
    for (QLineEdit* field : panel->formFields)
        added << field;
    // Only the page's direct children count, so widgets nested inside other controls are never
    // compared.
    const QList<QWidget*> all = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : added) {
        QVERIFY(page->rect().contains(control->geometry()));
        for (QWidget* other : all) {
            // A control never overlaps itself, and hidden widgets take no room on screen.
            if (other == control || other->isHidden())
                continue;
            QVERIFY2(!control->geometry().intersects(other->geometry()),
                     qPrintable(control->accessibleName() + " overlaps " + other->objectName() +
                                " " + other->metaObject()->className()));
        }
    }
    for (QLineEdit* field : panel->formFields) {
        // Four pixels are subtracted for the line edit's text margins, so the text must fit inside
        // what is left.
        const int room = field->contentsRect().width() - 4; // the edit's own text margins
        QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) <= room,
                 qPrintable(field->text()));
    }
}

QTEST_MAIN(TestOtherCss)
#include "test_othercss.moc"
