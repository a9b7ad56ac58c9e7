// Every control the mouse works is reached from the keyboard as in any Qt program: Tab and
// Shift+Tab walk the controls of the page in sight, the page keys turn the pages, the arrow keys
// turn the Preview page's tab set to the gradient sheet, and the space bar works the monitor
// menu's arrow as it does a tool button.
#include "app/controls/rolechecklist.h"
#include "app/controls/updown.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/othercolours/screenpicker.h"
#include "app/pages/preview/gradientsheet.h"
#include "app/pages/preview/mockpage.h"
#include "app/pages/preview/previewpage.h"
#include "app/pages/safecolours/safecolourspage.h"
#include "formfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace {

// More steps than the window has controls: a walk goes round the window twice.
constexpr int kSteps = 80;

QString nameOf(QWidget* widget) {
    return QString("%1 '%2'").arg(
        widget->metaObject()->className(),
        QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name));
}

QStringList namesOf(const QList<QWidget*>& widgets) {
    QStringList names;
    for (QWidget* widget : widgets)
        names << nameOf(widget);
    names.sort();
    return names;
}

// The controls on the page in sight that the mouse works: every shown, enabled control that
// takes the focus in some way, and every button and tab bar (the kinds that could be left to
// the mouse alone). The up-down arrows beside the size fields are worked by Up and Down in the
// field they belong to.
QList<QWidget*> interactiveControls(QWidget* page) {
    QList<QWidget*> controls;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->focusProxy() ||
            qobject_cast<UpDown*>(widget->parentWidget()))
            continue;
        const bool mouseKind =
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<QTabBar*>(widget);
        if (mouseKind || widget->focusPolicy() != Qt::NoFocus)
            controls << widget;
    }
    return controls;
}

// The controls of the page that a walk with Tab (or Shift+Tab) reaches, in the order reached.
QList<QWidget*> walk(QWidget* page, bool forward) {
    QList<QWidget*> reached;
    for (int step = 0; step < kSteps; ++step) {
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* focused = QApplication::focusWidget();
        if (focused && page->isAncestorOf(focused) && !reached.contains(focused))
            reached << focused;
    }
    return reached;
}

// Tab until `target` has the focus; false when a walk round the window never gets there.
bool tabTo(QWidget* target) {
    for (int step = 0; step < kSteps && QApplication::focusWidget() != target; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// Whether `backward`, read from its end, goes round the same cycle as `forward`.
bool sameCycleBackwards(const QList<QWidget*>& forward, const QList<QWidget*>& backward) {
    const QList<QWidget*> reversed(backward.rbegin(), backward.rend());
    const qsizetype start = reversed.indexOf(forward.value(0));
    if (start < 0 || reversed.size() != forward.size())
        return false;
    for (qsizetype i = 0; i < forward.size(); ++i)
        if (reversed.at((start + i) % reversed.size()) != forward.at(i))
            return false;
    return true;
}

void turnPage() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
}

} // namespace

class TestKeyboardReach : public QObject {
    Q_OBJECT
private:
    // Tab and Shift+Tab both reach every control of the page, in the one order both ways.
    void checkReach(QWidget* page) {
        // Keys pressed on the way may enable a control (any key in the code field enables Check).
        const QList<QWidget*> forward = walk(page, true);
        const QList<QWidget*> controls = interactiveControls(page);
        QVERIFY(!controls.isEmpty());
        QVERIFY2(namesOf(forward) == namesOf(controls),
                 qPrintable(namesOf(forward).join(", ") + "\n / " + namesOf(controls).join(", ")));
        const QList<QWidget*> backward = walk(page, false);
        QVERIFY2(sameCycleBackwards(forward, backward),
                 qPrintable(namesOf(forward).join(", ") + " / " + namesOf(backward).join(", ")));
    }

private slots:
    void everyPageAndSheetIsReached() {
        FormFixture f;
        MainWindow& form = *f.form;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ScreenPicker* picker = form.otherColoursTab->picker;
        picker->getColourButton->setFocus(Qt::TabFocusReason);

        QCOMPARE(form.activePageIndex(), 2);
        checkReach(form.otherColoursTab);
        turnPage();
        QCOMPARE(form.activePageIndex(), 0);
        QVERIFY(form.safeColoursTab->isAncestorOf(QApplication::focusWidget()));
        checkReach(form.safeColoursTab);
        turnPage();
        QCOMPARE(form.activePageIndex(), 1);
        PreviewPage* preview = form.previewPage();
        QVERIFY(preview->isAncestorOf(QApplication::focusWidget()));
        checkReach(preview);

        // The tab set turns with the arrow keys, as a tab bar does, and shows the gradient sheet.
        QVERIFY(tabTo(preview->sheetTabs));
        QTest::keyClick(preview->sheetTabs, Qt::Key_Right);
        QCOMPARE(preview->sheetTabs->currentIndex(), 1);
        QVERIFY(preview->gradientPage->isVisible());
        QVERIFY(!preview->roleList->isEnabled()); // the whole switch ran
        checkReach(preview);
        QVERIFY(tabTo(preview->gradientPage->saveGradientButton));
        QVERIFY(tabTo(preview->sheetTabs));
        QTest::keyClick(preview->sheetTabs, Qt::Key_Left);
        QVERIFY(preview->viewerPage->isVisible());

        // The monitor menu's arrow opens its menu from the space bar.
        turnPage();
        QCOMPARE(form.activePageIndex(), 2);
        QVERIFY(tabTo(picker->monitorMenuButton));
        QTest::keyClick(picker->monitorMenuButton, Qt::Key_Space);
        QTRY_VERIFY(picker->monitorMenu->isVisible());
        picker->monitorMenu->close();
    }

    // The tab set and the arrow take the focus by Tab only: a click leaves it where it was.
    void clicksLeaveTheFocusWhereItWas() {
        FormFixture f;
        MainWindow& form = *f.form;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.setActivePageByCode(1);
        PreviewPage* preview = form.previewPage();
        preview->entryRgbField->setFocus();
        QTabBar* tabs = preview->sheetTabs;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), preview->entryRgbField);
    }
};

QTEST_MAIN(TestKeyboardReach)
#include "test_keyboardreach.moc"
