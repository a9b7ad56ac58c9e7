// The frame: start state, copy command and title flash, shortcuts, pages, boxes.
#include "app/controls/stringgrid.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/preview/previewpage.h"
#include "app/pages/safecolours/safecolourspage.h"
#include "formfixture.h"
#include "pages/preview/previewhelpers.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <stdexcept>

// Each slot builds its own FormFixture; init clears the clipboard before every slot, so text left
// by one slot's copy cannot satisfy a later comparison.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    void startState() {
        FormFixture f;
        MainWindow& form = *f.form;
        QCOMPARE(theMainWindow, &form);
        QCOMPARE(form.windowTitle(), QString("Chromwick"));
        QCOMPARE(form.frameGeometry().size(), QSize(750, 525));
        // The frame adds the title bar and borders to the client size, so the minimum client size
        // plus that extra must equal the 750 by 525 start frame; the window can therefore never be
        // made smaller than it starts.
        const QSize frameExtra = form.frameGeometry().size() - form.size();
        QCOMPARE(form.minimumSize() + frameExtra, QSize(750, 525));
        QCOMPARE(form.pageTabs->tabPosition(), QTabWidget::East);
        // The window opens on Other Colours (index 2), while the Safe Colours page is index 0 and
        // Preview is index 1.
        QCOMPARE(form.activePageIndex(), 2);
        QCOMPARE(form.pageTabs->tabText(0), QString("Safe Colours (216)"));
        QCOMPARE(form.pageTabs->tabText(1), QString("Preview"));
        QCOMPARE(form.pageTabs->tabText(2), QString("Other Colours"));
        QVERIFY(form.safeColoursTab->copyOnDoubleClickCheck->isChecked());
        QVERIFY(form.safeColoursTab->addToPreviewCheck->isChecked());
        QCOMPARE(form.firstShowFlag, 1);
        // A single space is the separator that list copies use between colours unless changed.
        QCOMPARE(form.listSeparator, QString(" "));
        QCOMPARE(form.font().pixelSize(), 13);
        QCOMPARE(form.pageTabs->font().pixelSize(), 11);
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 100);
        QVERIFY(!form.titleFlashTimer->isActive());
    }

    // Centred as a form places itself: integer halves of the free space; later shows (after a
    // screen capture) leave it where the user put it.
    void centredOnTheFirstShowOnly() {
        // The test shows the form itself, so this show is the first one and the centring can be
        // measured.
        FormFixture f(false);
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        // Example: with an available area of 1920 by 1040 at the origin, the corner is at
        // ((1920-750)/2, (1040-525)/2) = (585, 257), the odd half pixel being dropped by integer
        // division.
        QCOMPARE(f.form->frameGeometry().topLeft(), QPoint(area.left() + (area.width() - 750) / 2,
                                                           area.top() + (area.height() - 525) / 2));
        f.form->move(area.topLeft() + QPoint(10, 20));
        // Hiding and showing again stands for a later show; the position chosen by the move must
        // survive it.
        f.form->hide();
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QCOMPARE(f.form->frameGeometry().topLeft(), area.topLeft() + QPoint(10, 20));
    }

    void contextMenuOrderAndShortcuts() {
        FormFixture f;
        const QList<QAction*> actions = f.form->contextMenu->actions();
        QStringList captions, keys;
        for (QAction* a : actions) {
            // Separators are written as "-" so that the menu's whole order, separator included,
            // compares as one list.
            captions << (a->isSeparator() ? QString("-") : a->text());
            keys << a->shortcut().toString(QKeySequence::PortableText);
        }
        QCOMPARE(captions, QStringList({"Copy Colour(s)", "Copy as", "Copy Gradient as CSS",
                                        "Copy Gradient as CSS in OKLab", "Get Colour form Screen",
                                        "-", "Switch Tab", "About", "Quit"}));
        // Keys are compared in portable text, so the result does not vary with the platform; the
        // submenu and both gradient entries have no shortcut.
        QCOMPARE(keys, QStringList({"Ctrl+C", "", "", "", "F11", "", "F12", "F1", "Esc"}));
    }

    void copyOnSafePage_data() {
        QTest::addColumn<bool>("addToPreview");
        QTest::newRow("add to preview ticked") << true;
        QTest::newRow("add to preview unticked") << false;
    }
    void copyOnSafePage() {
        QFETCH(bool, addToPreview);
        FormFixture f;
        MainWindow& form = *f.form;
        form.setActivePageByCode(0);
        form.safeColoursTab->addToPreviewCheck->setChecked(addToPreview);
        form.safeColoursTab->safeGrid->setCurrentCell(3, 4); // FF0000
        form.onCopyColours();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("#FF0000"));
        QCOMPARE(form.windowTitle(), QString("Chromwick [copy colour : #FF0000]"));
        // Preview entries are stored without the "#", and the colour is added only when
        // add-to-preview is ticked.
        QCOMPARE(form.previewPage()->entries(),
                 addToPreview ? QStringList{"FF0000"} : QStringList());
    }

    void titleFlashTimerDoesNotRestart() {
        FormFixture f;
        MainWindow& form = *f.form;
        form.copyWithTitleFlash("#111111");
        QVERIFY(form.titleFlashTimer->isActive());
        // Each later copy comes once the timer has run a while; it goes on counting from the
        // first copy instead of starting over.
        QTRY_VERIFY(form.titleFlashTimer->isActive() &&
                    form.titleFlashTimer->remainingTime() <= 800);
        form.copyWithTitleFlash("#222222");
        QVERIFY2(form.titleFlashTimer->remainingTime() <= 800,
                 qPrintable(QString::number(form.titleFlashTimer->remainingTime())));
        // A second, shorter threshold shows that the timer keeps counting from the very first copy
        // across repeated copies.
        QTRY_VERIFY(form.titleFlashTimer->isActive() &&
                    form.titleFlashTimer->remainingTime() <= 600);
        form.copyWithTitleFlash("#333333");
        // The title always shows the latest copy, even though the timer was not restarted.
        QCOMPARE(form.windowTitle(), QString("Chromwick [copy colour : #333333]"));
        QVERIFY2(form.titleFlashTimer->remainingTime() <= 600,
                 qPrintable(QString::number(form.titleFlashTimer->remainingTime())));
        // When the one timer runs out, the title returns to plain "Chromwick" and the timer stops.
        QTRY_COMPARE_WITH_TIMEOUT(form.windowTitle(), QString("Chromwick"), 2000);
        QVERIFY(!form.titleFlashTimer->isActive());
    }

    void switchTabCyclesAndRecomputes() {
        FormFixture f;
        MainWindow& form = *f.form;
        QSignalSpy updates(&form, &MainWindow::exampleUpdated);
        QList<int> visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(&form, Qt::Key_F12);
            visited << form.activePageIndex();
        }
        // From Other Colours (2), F12 turns to 0, 1, 2 and wraps to 0; each turn emits
        // exampleUpdated once, so 4 presses give 4 updates.
        QCOMPARE(visited, QList<int>({0, 1, 2, 0}));
        QCOMPARE(updates.count(), 4);
    }

    void switchTabFromNoActivePageGoesToTheFirst() {
        FormFixture f;
        // Code -1 leaves no page active; switching from there goes to the first page.
        f.form->setActivePageByCode(-1);
        QCOMPARE(f.form->activePageIndex(), -1);
        f.form->onSwitchTab();
        QCOMPARE(f.form->activePageIndex(), 0);
    }

    // The page keys work wherever the focus is inside the page control, the grids included:
    // each press turns one page with wrap-around (never to "no page") and recomputes the Preview
    // page, and the next press goes from the focused control of the page that came up.
    void pageKeysFromEveryControl_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("visited");
        // Each key's sequence is written as seen when starting from Other Colours (page 2), and
        // every row is derived from it.
        const struct {
            const char* name;
            int key;
            int modifiers;
            QList<int> fromOtherColours;
        } keys[] = {
            {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, {0, 1, 2, 0, 1, 2}},
            {"Ctrl+Shift+Tab",
             Qt::Key_Backtab,
             Qt::ControlModifier | Qt::ShiftModifier,
             {1, 0, 2, 1, 0, 2}},
            {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier, {0, 1, 2, 0, 1, 2}},
            {"Ctrl+PageUp", Qt::Key_PageUp, Qt::ControlModifier, {1, 0, 2, 1, 0, 2}},
        };
        for (const char* start :
             {"page control", "HEX field", "suggestion strip", "safe colours grid", "preview list"})
            for (const auto& k : keys) {
                QList<int> visited = k.fromOtherColours;
                // Only the grid and the preview list start on other pages (0 and 1); every other
                // start control sits on Other Colours.
                const int startPage = QString(start) == "safe colours grid" ? 0
                                      : QString(start) == "preview list"    ? 1
                                                                            : 2;
                // Adding startPage+1 modulo 3 shifts the sequence. Example from the grid (start
                // 0), forward {0,1,2} becomes {1,2,0}, and backward {1,0,2} becomes {2,1,0},
                // matching how pages turn from page 0.
                for (int& page : visited) // the sequence from page 2, shifted to the start page
                    page = (page + startPage + 1) % 3;
                QTest::newRow(qPrintable(QString("%1 from the %2").arg(k.name, start)))
                    << QString(start) << k.key << k.modifiers << visited;
            }
    }
    void pageKeysFromEveryControl() {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, visited);
        FormFixture f;
        MainWindow& form = *f.form;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* first = form.otherColoursTab->hexField;
        if (start == "page control")
            first = form.pageTabs->tabBar();
        if (start == "suggestion strip")
            first = form.otherColoursTab->suggestionStrip;
        if (start == "safe colours grid") {
            form.pageTabs->setCurrentIndex(0);
            first = form.safeColoursTab->safeGrid;
        }
        if (start == "preview list") {
            form.pageTabs->setCurrentIndex(1);
            form.appendToPreview("336699");
            first = form.previewPage()->previewList;
        }
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        // The grid's row is noted so the test can show that the page keys turn pages without the
        // grid taking them as row moves.
        const int rowBefore = form.safeColoursTab->safeGrid->row();
        // A first visit builds the Preview page, which recomputes once on its own: build it
        // first, so that only the page changes count.
        form.previewPage();
        QSignalSpy updates(&form, &MainWindow::exampleUpdated);
        QList<int> seen;
        for (int i = 0; i < visited.size(); ++i) {
            // Each press goes to whatever control has the focus on the page that came up, and that
            // control must lie inside the page control.
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused && form.pageTabs->isAncestorOf(focused));
            QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            seen << form.activePageIndex();
        }
        QCOMPARE(seen, visited);
        QCOMPARE(updates.count(), visited.size());
        // The page keys must not be taken by the grid as a row move.
        QCOMPARE(form.safeColoursTab->safeGrid->row(), rowBefore); // no row moved by the way
    }

    void settingThePageByCodeRunsNoChangeHandler() {
        FormFixture f;
        QSignalSpy updates(f.form.get(), &MainWindow::exampleUpdated);
        // Setting the page from code switches pages silently, while a change through the tab bar,
        // as a click makes, emits one update.
        f.form->setActivePageByCode(1);
        QCOMPARE(f.form->activePageIndex(), 1);
        QCOMPARE(updates.count(), 0);
        f.form->pageTabs->tabBar()->setCurrentIndex(0); // as a tab click does
        QCOMPARE(updates.count(), 1);
    }

    void copyOnDoubleClickCouplesAddToPreview_data() {
        QTest::addColumn<bool>("addBefore");
        QTest::addColumn<bool>("copyOnDoubleClickCheck");
        QTest::addColumn<bool>("addAfter");
        QTest::newRow("ticking ticks add-to-preview") << false << true << true;
        QTest::newRow("unticking leaves it ticked") << true << false << true;
        QTest::newRow("unticking leaves it unticked") << false << false << false;
    }
    void copyOnDoubleClickCouplesAddToPreview() {
        QFETCH(bool, addBefore);
        QFETCH(bool, copyOnDoubleClickCheck);
        QFETCH(bool, addAfter);
        FormFixture f;
        SafeColoursPage* page = f.form->safeColoursTab;
        // The opposite state is set first, so the setChecked below is a real change and the toggle
        // handler runs.
        page->copyOnDoubleClickCheck->setChecked(!copyOnDoubleClickCheck);
        page->addToPreviewCheck->setChecked(addBefore);
        // A flash is started so the test can see the handler end it early.
        f.form->copyWithTitleFlash("#FFFFFF");
        page->copyOnDoubleClickCheck->setChecked(
            copyOnDoubleClickCheck); // by code: the handler runs all the same
        QCOMPARE(page->addToPreviewCheck->isChecked(), addAfter);
        QCOMPARE(f.form->windowTitle(), QString("Chromwick")); // the flash ends early
    }

    void aboutBox() {
        FormFixture f;
        QTest::keyClick(f.form.get(), Qt::Key_F1);
        QCOMPARE(f.seam.boxes.size(), 1);
        const ShownBox box = f.seam.boxes.first();
        QCOMPARE(box.kind, UiSeam::BoxKind::Information);
        QCOMPARE(box.caption, QString("Information"));
        // The about text uses CRLF line breaks and must split into four lines: blank, a non-empty
        // line, blank, then the tagline.
        const QStringList lines = box.text.split("\r\n");
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QString());
        QVERIFY(!lines[1].isEmpty());
        QCOMPARE(lines[2], QString());
        QCOMPARE(lines[3], QString("Program for web-developers."));
    }

    void escapeDuringAListDragCancelsTheDragNotTheProgram() {
        FormFixture f;
        PreviewPage* page = openPreviewPage(*f.form);
        addEntries(page, {"111111", "222222", "333333"});
        ColourListBox* list = page->previewList;
        QWidget* viewport = list->viewport();
        const QPoint from = entryCentre(list, 0);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        // Moving one pixel past the start-drag distance begins the drag, and the second move
        // carries it over entry 2.
        QTest::mouseMove(viewport, from + QPoint(QApplication::startDragDistance() + 1, 0));
        QTest::mouseMove(viewport, entryCentre(list, 2));
        QVERIFY(list->isDragging());
        // Escape, which is otherwise the Quit shortcut, cancels only the drag while a drag is
        // under way.
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(f.form->isVisible());
        QVERIFY(!list->isDragging());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, entryCentre(list, 2));
        // A release after the cancelled drag leaves the order unchanged.
        QCOMPARE(page->entries(), QStringList({"111111", "222222", "333333"}));
    }

    void escapeQuits() {
        FormFixture f;
        QVERIFY(f.form->isVisible());
        // Escape pressed in an ordinary field reaches Quit and hides the form.
        QTest::keyClick(f.form->otherColoursTab->hexField, Qt::Key_Escape);
        QVERIFY(!f.form->isVisible());
    }

    void errorsInHandlersShowTheStandardErrorBox() {
        FormFixture f;
        bool after = false;
        f.form->guarded([&] {
            // The statement after the throw never runs, and the exception's message reaches the
            // error box word for word.
            throw std::runtime_error("Cannot open clipboard");
            after = true;
        });
        QVERIFY(!after);
        QCOMPARE(f.seam.boxes.size(), 1);
        QCOMPARE(f.seam.boxes.first().kind, UiSeam::BoxKind::Error);
        QCOMPARE(f.seam.boxes.first().text, QString("Cannot open clipboard"));
    }

    void cannotShrinkBelowStartSize() {
        FormFixture f;
        // A resize below the minimum is held at the start frame size, while a larger size is taken
        // as asked.
        f.form->resize(600, 400);
        QCOMPARE(f.form->frameGeometry().size(), QSize(750, 525));
        f.form->resize(900, 600);
        QCOMPARE(f.form->size(), QSize(900, 600));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
