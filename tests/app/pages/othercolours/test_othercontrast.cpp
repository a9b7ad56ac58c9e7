// The status line's hint: the checked colour's contrast against white and against black (by
// WCAG 2 and by APCA), from the first show, after a check, after a click on a suggestion, and
// kept by a "Format error!".
#include "app/controls/stringgrid.h"
#include "test_othersupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void checkTyped(ColourCheck* check, const QString& text) {
    QLineEdit* edit = check->hexField;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::mouseClick(check->checkButton, Qt::LeftButton);
}

} // namespace

class TestOtherContrast : public QObject {
    Q_OBJECT
private slots:
    void hintFollowsTheCheckedColour();
};

void TestOtherContrast::hintFollowsTheCheckedColour() {
    FormFixture f;
    ColourCheck* check = checkOf(f);
    const QString apcaNote("APCA is a candidate method for WCAG 3, not a WCAG 2 requirement.");
    QCOMPARE(check->statusLine->toolTip(), QString("Contrast of #FFFFFF\n"
                                                   "Against white #FFFFFF: 1.00:1 fail\n"
                                                   "Against black #000000: 21.00:1 AAA\n"
                                                   "APCA as text on white: Lc 0.0 fail\n"
                                                   "APCA as text on black: Lc -107.8 body text\n") +
                                               apcaNote);
    checkTyped(check, "#ff0000");
    QCOMPARE(check->statusLine->toolTip(),
             QString("Contrast of #FF0000\n"
                     "Against white #FFFFFF: 3.99:1 AA large\n"
                     "Against black #000000: 5.25:1 AA\n"
                     "APCA as text on white: Lc 64.1 large text\n"
                     "APCA as text on black: Lc -37.5 non-text only\n") +
                 apcaNote);
    checkTyped(check, "777777");
    QCOMPARE(check->suggestionStrip->cell(2, 0), QString("666666"));
    QVERIFY(check->statusLine->toolTip().contains("Against white #FFFFFF: 4.47:1 AA large"));
    // A click on a suggestion checks that colour.
    QTest::mouseClick(check->suggestionStrip->viewport(), Qt::LeftButton, {},
                      check->suggestionStrip->CellRect(2, 0).center());
    QVERIFY2(check->statusLine->toolTip().startsWith("Contrast of #666666\n"),
             qPrintable(check->statusLine->toolTip()));
    // "Format error!" leaves the status line and its hint as they were.
    const QString before = check->statusLine->toolTip();
    checkTyped(check, "ABC");
    QCOMPARE(f.seam.texts(), QStringList{"Format error!"});
    QCOMPARE(check->statusLine->toolTip(), before);
}

QTEST_MAIN(TestOtherContrast)
#include "test_othercontrast.moc"
