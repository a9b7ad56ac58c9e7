// "Copy as" in the window's menu: what Copy Colour(s) copies, in a chosen CSS form, separated as
// that copy separates several colours; and the gradient sheet's CSS in the same menu.
#include "app/controls/stringgrid.h"
#include "app/frame/mainwindow.h"
#include "app/pages/othercolours/colourcheck.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/preview/gradientsheet.h"
#include "app/pages/preview/previewpage.h"
#include "app/pages/safecolours/safecolourspage.h"
#include "formfixture.h"
#include "pages/preview/previewhelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTabBar>

namespace {

// Finds the submenu action whose object name is "copyAs-" followed by the given short name, so
// "oklch" matches "copyAs-oklch"; the short name is not the caption, so the display-p3 form is
// looked up as "display-p3" although its caption is "color(display-p3)". Returns nullptr when no
// action matches.
QAction* copyAs(MainWindow& form, const QString& name) {
    for (QAction* action : form.copyAsMenu->actions()) {
        if (action->objectName() == "copyAs-" + name)
            return action;
    }
    return nullptr;
}

} // namespace

// Each slot builds its own FormFixture, so no window, list or menu state carries over from one
// slot to the next.
class TestCopyAs : public QObject {
    Q_OBJECT
private slots:
    void menuListsEveryForm();
    void copiesTheCheckedColour();
    void copiesTheListSelectionSeparatedAsThePlainCopy();
    void copiesTheGridColourAndAddsItAsThePlainCopy();
    void asksForASelectionAsThePlainCopy();
    void copiesTheGradientWhileItsSheetIsShown();
};

void TestCopyAs::menuListsEveryForm() {
    FormFixture f;
    const QList<QAction*> menu = f.form->contextMenu->actions();
    QCOMPARE(menu.at(0), f.form->copyColoursAction);
    // The plain copy comes first and the "Copy as" submenu sits directly under it, reached through
    // the second action's menu().
    QCOMPARE(menu.at(1)->menu(), f.form->copyAsMenu);
    QCOMPARE(menu.at(1)->text(), QString("Copy as"));
    QStringList captions;
    for (QAction* action : f.form->copyAsMenu->actions())
        captions << action->text();
    QCOMPARE(captions, QStringList({"hex", "rgb()", "hsl()", "hwb()", "lab()", "lch()", "oklab()",
                                    "oklch()", "color(display-p3)"}));
}

void TestCopyAs::copiesTheCheckedColour() {
    FormFixture f;
    ColourCheck* check = f.form->otherColoursTab->check;
    check->hexField->setText("1A2B3C");
    check->onCheck();
    // Changing the field after onCheck shows that the copied colour is the one fixed by the last
    // check, not the text now in the field.
    check->hexField->setText("FFFFFF"); // typed, not checked: the checked colour is copied
    copyAs(*f.form, "oklch")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("oklch(0.28261 0.03883 249.34)"));
    // The title flash shows the same converted text that went to the clipboard.
    QCOMPARE(f.form->windowTitle(),
             QString("Chromwick [copy colour : oklch(0.28261 0.03883 249.34)]"));
}

void TestCopyAs::copiesTheListSelectionSeparatedAsThePlainCopy() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "00FF00", "0000FF"});
    // A plain click on entry 0, then Ctrl+click on entry 2, selects red and blue but not green.
    clickEntry(page->previewList, 0);
    clickEntry(page->previewList, 2, Qt::ControlModifier);
    copyAs(*f.form, "rgb")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("rgb(255, 0, 0) /* rgb(0, 0, 255) */"));
    // The same two-colour selection copied plainly shows that both copies join colours the same
    // way, with only each colour's form changed.
    f.form->onCopyColours(); // the plain copy, for the same separation
    QCOMPARE(QApplication::clipboard()->text(), QString("#FF0000 /* #0000FF */"));
    // A plain click replaces the selection with entry 1 alone, so a single colour is copied with
    // no separator: 00FF00 becomes hue 120, full saturation, half lightness.
    clickEntry(page->previewList, 1);
    copyAs(*f.form, "hsl")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("hsl(120 100% 50%)"));
}

void TestCopyAs::copiesTheGridColourAndAddsItAsThePlainCopy() {
    FormFixture f;
    f.form->setActivePageByCode(0);
    f.form->safeColoursTab->safeGrid->setCurrentCell(1, 0);
    // The grid's current code is read before copying, so the test does not depend on which colour
    // sits in that cell.
    const QString code = f.form->safeColoursTab->currentCode();
    const int before = f.form->previewPage()->previewList->count();
    copyAs(*f.form, "hex")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), "#" + code);
    // With add-to-preview ticked, as the fixture starts, the converted copy also appends the
    // colour to the Preview list, exactly as the plain copy does.
    QCOMPARE(f.form->previewPage()->previewList->count(), before + 1);
    f.form->safeColoursTab->addToPreviewCheck->setChecked(false);
    copyAs(*f.form, "display-p3")->trigger();
    QVERIFY(QApplication::clipboard()->text().startsWith("color(display-p3 "));
    // Once add-to-preview is unticked, the copy still happens but the list stays at one more than
    // before.
    QCOMPARE(f.form->previewPage()->previewList->count(), before + 1);
}

void TestCopyAs::asksForASelectionAsThePlainCopy() {
    FormFixture f;
    openPreviewPage(*f.form);
    // A known text is placed first, so an untouched clipboard can be told apart from an empty
    // copy.
    QApplication::clipboard()->setText("before");
    copyAs(*f.form, "lab")->trigger();
    // With the Preview page open and nothing selected, the copy asks through the seam for a
    // selection and copies nothing.
    QCOMPARE(f.seam.texts(), QStringList{"Please, select colour from list!"});
    QCOMPARE(QApplication::clipboard()->text(), QString("before"));
}

void TestCopyAs::copiesTheGradientWhileItsSheetIsShown() {
    FormFixture f;
    PreviewPage* page = openPreviewPage(*f.form);
    addEntries(page, {"FF0000", "0000FF"});
    // The gradient actions' visibility is settled when the menu is about to show, so the signal is
    // emitted by hand before each check.
    emit f.form->contextMenu->aboutToShow();
    QVERIFY(!f.form->copyGradientCssAction->isVisible());
    // Clicking tab 1 of the sheet tabs brings up the gradient sheet, which is what makes the
    // gradient actions visible.
    QTest::mouseClick(page->sheetTabs, Qt::LeftButton, {}, page->sheetTabs->tabRect(1).center());
    emit f.form->contextMenu->aboutToShow();
    QVERIFY(f.form->copyGradientCssAction->isVisible());
    f.form->copyGradientCssAction->trigger();
    // With two colours, the stops fall at 0.5% and 99.5%, and the colours keep their hex form.
    QCOMPARE(QApplication::clipboard()->text(),
             QString("linear-gradient(to bottom, #FF0000 0.5%, #0000FF 99.5%)"));
    f.form->copyGradientOklabAction->trigger();
    QCOMPARE(QApplication::clipboard()->text(),
             QString("linear-gradient(to bottom in oklab, #FF0000 0.5%, #0000FF 99.5%)"));
    // Leaving the Preview page hides the gradient actions again at the next menu show.
    f.form->setActivePageByCode(2);
    emit f.form->contextMenu->aboutToShow();
    QVERIFY(!f.form->copyGradientOklabAction->isVisible());
}

QTEST_MAIN(TestCopyAs)
#include "test_copyas.moc"
