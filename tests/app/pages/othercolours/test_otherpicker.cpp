// The screen colour picker on the real window with one monitor: the monitor rule, the capture
// cycle and its failures, the picture and the pointer over it.
#include "app/controls/stringgrid.h"
#include "app/pages/othercolours/namedcolourbox.h"
#include "app/pages/preview/previewpage.h"
#include "colour/namedcolours.h"
#include "test_othersupport.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

namespace {

// A capture in which the window stays hidden until the timer's first tick.
struct GrabRecorder {
    // One entry is appended per grabber call: the screen asked for and whether the main window was
    // visible at that moment.
    QList<QScreen*> screens;
    QList<bool> windowVisible;
};

// The grabber holds the recorder by reference, so the recorder must outlive every capture the test
// starts. It returns the given picture every time.
ScreenGrabber recordingGrabber(GrabRecorder& record, MainWindow* form, const QImage& picture) {
    return [&record, form, picture](QScreen* screen) {
        record.screens << screen;
        record.windowVisible << form->isVisible();
        return picture;
    };
}

// A snapshot of the strip's five cells, the HEX field and the status line; the defaulted ==
// compares all three.
struct Strip {
    QStringList cells;
    QString edit;
    QString status;
    bool operator==(const Strip&) const = default;
};

Strip stripOf(ColourCheck* check) {
    QStringList cells;
    // Columns 0 to 4 of row 0 make up the whole strip.
    for (int col = 0; col < 5; ++col)
        cells << check->suggestionStrip->cell(col, 0);
    return {cells, check->hexField->text(), check->statusLine->text()};
}

} // namespace

class TestOtherPicker : public QObject {
    Q_OBJECT
private slots:
    void monitorRuleWithOneScreen();
    void monitorMenuIsOneRadioGroup();
    void speedButtonPopsTheMonitorMenu();

    void captureCycle();
    void timerWaitsWhileTheWindowIsVisible();
    void getColourFromScreenShowsThisPageFirst_data();
    void getColourFromScreenShowsThisPageFirst();
    void captureFailure_data();
    void captureFailure();
    void realGrabTakesTheWholeMonitor();

    void pictureShowsOneToOne();
    void secondCaptureReplacesTheFirst();
    void pictureScrollsToEveryPixel();
    void pickerCursorOnEveryShow();

    void hoverWritesCellZeroOnly();
    void outsideThePictureReadsWhite_data();
    void outsideThePictureReadsWhite();
    void pressChecksThePixel_data();
    void pressChecksThePixel();
    void autoAddAppendsEachClick();
};

void TestOtherPicker::monitorRuleWithOneScreen() {
    // The tests in this file assume exactly one monitor.
    QCOMPARE(QGuiApplication::screens().size(), 1);
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    QVERIFY(!picker->secondMonitorAction->isEnabled());
    QVERIFY(picker->firstMonitorAction->isChecked());
    QCOMPARE(f.form->captureMonitorIndex, 0);

    // Monitor 2 chosen while a second monitor was there: the next show resets the choice.
    picker->secondMonitorAction->setEnabled(true);
    picker->secondMonitorAction->trigger();
    QCOMPARE(f.form->captureMonitorIndex, 1);
    // With one monitor, the show's rule disables Monitor 2 and sets the choice back to index 0.
    hideAndShow(f);
    QVERIFY(!picker->secondMonitorAction->isEnabled());
    QVERIFY(picker->firstMonitorAction->isChecked());
    QVERIFY(!picker->secondMonitorAction->isChecked());
    QCOMPARE(f.form->captureMonitorIndex, 0);
}

void TestOtherPicker::monitorMenuIsOneRadioGroup() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    // The menu holds exactly these two actions, in this order.
    QCOMPARE(picker->monitorMenu->actions(),
             QList<QAction*>({picker->firstMonitorAction, picker->secondMonitorAction}));
    QCOMPARE(picker->firstMonitorAction->text(), QString("Monitor 1"));
    QCOMPARE(picker->secondMonitorAction->text(), QString("Monitor 2"));
    // The slot works like a trigger of the action: it checks Monitor 2 and sets the capture index
    // to 1.
    picker->onChooseSecondMonitor();
    QVERIFY(picker->secondMonitorAction->isChecked());
    QVERIFY(!picker->firstMonitorAction->isChecked());
    QCOMPARE(f.form->captureMonitorIndex, 1);
    // Triggering Monitor 1 unchecks Monitor 2, so the two actions behave as one exclusive group.
    picker->firstMonitorAction->trigger();
    QVERIFY(picker->firstMonitorAction->isChecked());
    QVERIFY(!picker->secondMonitorAction->isChecked());
    QCOMPARE(f.form->captureMonitorIndex, 0);
}

// A click takes no focus: the RGB field keeps it, and its selection (Tab reaches the button).
void TestOtherPicker::speedButtonPopsTheMonitorMenu() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    checkOf(f)->rgbField->setFocus();
    QTest::mouseClick(picker->monitorMenuButton, Qt::LeftButton);
    QTRY_VERIFY(picker->monitorMenu->isVisible());
    // The point below the button, taken on the page, read in the window's client area.
    QCOMPARE(picker->monitorMenu->pos(), f.form->mapToGlobal(QPoint(138 + 5, 8 + 25 + 5)));
    picker->monitorMenu->close();
    // Focus comes back only after the menu has closed, hence QTRY.
    QTRY_COMPARE(QApplication::focusWidget(), checkOf(f)->rgbField);
}

void TestOtherPicker::captureCycle() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    ColourCheck* check = checkOf(f);
    check->hexField->setText("1A2B3C");
    check->onCheck();
    // Puts a known colour into cell 0, so the snapshot shows whether the re-show resets it.
    check->setScreenshotCell("123456");
    const Strip before = stripOf(check);
    // The flag is 1 once the first show has run; it must still be 1 after the capture re-show.
    QCOMPARE(f.form->firstShowFlag, 1);

    GrabRecorder record;
    const QImage picture = codedPicture(QSize(320, 240));
    picker->grabber = recordingGrabber(record, f.form.get(), picture);
    QVERIFY(picker->screenshotImage->isHidden());
    // The timer waits half a second; the rest of the tests wait less.
    QCOMPARE(picker->captureDelayTimer->interval(), 500);
    // Checks that the timer's interval matches the class constant before the fixture shortens it.
    QCOMPARE(ScreenPicker::kCaptureDelayMs, 500);
    shortenCaptureDelay(f);

    QTest::mouseClick(picker->getColourButton, Qt::LeftButton);
    // Right after the click the window is hidden and the timer runs, but nothing has been grabbed
    // yet.
    QVERIFY(!f.form->isVisible());
    QVERIFY(picker->captureDelayTimer->isActive());
    QVERIFY(record.screens.isEmpty());

    QTRY_VERIFY(f.form->isVisible());
    QCOMPARE(record.screens, QList<QScreen*>({QGuiApplication::screens().at(0)}));
    // The one grab asked for the first screen while the window was hidden.
    QCOMPARE(record.windowVisible, QList<bool>({false}));
    QVERIFY(!picker->captureDelayTimer->isActive());
    QVERIFY(picker->screenshotImage->isVisible());
    QCOMPARE(picker->screenshotImage->size(), QSize(320, 240));
    QCOMPARE(picker->screenshotImage->picture(), picture);
    // Shown again without the first-show part: the check page keeps its state.
    QCOMPARE(stripOf(check), before);
    // Index 0, not White's 113, shows the re-show left the named list as the 1A2B3C check set it.
    QCOMPARE(check->namedColourBox->currentIndex(), 0);
    QCOMPARE(f.form->firstShowFlag, 1);
    QVERIFY(f.seam.boxes.isEmpty());
}

void TestOtherPicker::timerWaitsWhileTheWindowIsVisible() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    GrabRecorder record;
    picker->grabber = recordingGrabber(record, f.form.get(), codedPicture(QSize(10, 10)));
    shortenCaptureDelay(f);
    QSignalSpy ticks(picker->captureDelayTimer, &QTimer::timeout);
    picker->captureDelayTimer->start();
    // Started while the window is visible, the timer keeps ticking without grabbing; at least
    // three ticks prove it waits.
    QTRY_VERIFY(ticks.count() >= 3); // ticks while the window is visible capture nothing
    QVERIFY(record.screens.isEmpty());
    QVERIFY(picker->captureDelayTimer->isActive());
    // Once the window is hidden, the next tick grabs, shows the window again and stops the timer.
    f.form->hide();
    QTRY_VERIFY(f.form->isVisible());
    QCOMPARE(record.screens.size(), 1);
    QVERIFY(!picker->captureDelayTimer->isActive());
}

void TestOtherPicker::getColourFromScreenShowsThisPageFirst_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("menu command") << false;
    QTest::newRow("F11") << true;
}

void TestOtherPicker::getColourFromScreenShowsThisPageFirst() {
    QFETCH(bool, byKey);
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    GrabRecorder record;
    picker->grabber = recordingGrabber(record, f.form.get(), codedPicture(QSize(40, 30)));
    shortenCaptureDelay(f);
    // Puts another page in front, so the switch to page index 2 can be seen.
    f.form->setActivePageByCode(0);
    if (byKey) {
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QTest::keyClick(f.form.get(), Qt::Key_F11);
    } else {
        f.form->getColourFromScreenAction->trigger();
    }
    // The page switch happens at once, before the delayed capture brings the window back.
    QCOMPARE(f.form->activePageIndex(), 2);
    QVERIFY(!f.form->isVisible());
    QTRY_VERIFY(f.form->isVisible());
    QCOMPARE(record.screens.size(), 1);
    QCOMPARE(f.form->activePageIndex(), 2);
    QCOMPARE(picker->screenshotImage->size(), QSize(40, 30));
}

void TestOtherPicker::captureFailure_data() {
    QTest::addColumn<bool>("monitorGone");
    QTest::newRow("the system gives no picture") << false;
    QTest::newRow("monitor 2 is gone") << true;
}

// The window comes back, the timer stops, the error box tells, the old picture stays.
void TestOtherPicker::captureFailure() {
    QFETCH(bool, monitorGone);
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    const QImage first = codedPicture(QSize(64, 48));
    // A first capture gives a picture that the failed capture must leave in place.
    QVERIFY(captureWith(f, first));

    GrabRecorder record;
    // With no picture the grabber returns a null QImage. In the monitor-gone case the grabber is
    // never called, as record.screens stays empty.
    picker->grabber = recordingGrabber(record, f.form.get(), monitorGone ? first : QImage());
    if (monitorGone)
        f.form->captureMonitorIndex = 1; // chosen while a second monitor was there
    QSignalSpy ticks(picker->captureDelayTimer, &QTimer::timeout);
    picker->startCapture();
    QTRY_VERIFY(f.form->isVisible());
    // Exactly one tick ran: the capture's own, after which the timer is off even though the
    // capture failed.
    QCOMPARE(ticks.count(), 1); // the capture's tick, and the timer is off after it

    QVERIFY(!picker->captureDelayTimer->isActive());
    QCOMPARE(record.screens.size(), monitorGone ? 0 : 1);
    QCOMPARE(f.seam.boxes.size(), 1);
    QCOMPARE(f.seam.boxes[0].kind, UiSeam::BoxKind::Error);
    QCOMPARE(f.seam.boxes[0].caption, QString("Chromwick"));
    QVERIFY2(f.seam.boxes[0].text.startsWith("The screen could not be captured"),
             qPrintable(f.seam.boxes[0].text));
    // The message names the monitor by its number counted from 1: index 0 is "monitor 1", index 1
    // is "monitor 2".
    QVERIFY(f.seam.boxes[0].text.contains(monitorGone ? "monitor 2" : "monitor 1"));
    QCOMPARE(picker->screenshotImage->picture(), first);
    QVERIFY(picker->screenshotImage->isVisible());
    // The re-show's monitor rule sets the choice back to monitor index 0, since only one monitor
    // is present.
    QCOMPARE(f.form->captureMonitorIndex, 0); // the show's monitor rule
}

void TestOtherPicker::realGrabTakesTheWholeMonitor() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    picker->grabber = grabWholeScreen;
    shortenCaptureDelay(f);
    picker->startCapture();
    QTRY_VERIFY(f.form->isVisible());
    QVERIFY(f.seam.boxes.isEmpty());
    QScreen* screen = QGuiApplication::screens().at(0);
    // The picture is in device pixels: the logical size times the screen's device pixel ratio.
    QCOMPARE(picker->screenshotImage->picture().size(),
             screen->size() * screen->devicePixelRatio());
}

void TestOtherPicker::pictureShowsOneToOne() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    const QImage picture = codedPicture(QSize(300, 200));
    QVERIFY(captureWith(f, picture));
    // A picture shown one to one starts at the top left corner of the scroll area's content.
    QCOMPARE(picker->screenshotImage->pos(), QPoint(0, 0));
    const QImage shown =
        picker->screenshotImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Every pixel of the drawn widget must equal the picture's own, so there is neither scaling
    // nor offset.
    QCOMPARE(shown, picture);
}

void TestOtherPicker::secondCaptureReplacesTheFirst() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    QVERIFY(captureWith(f, codedPicture(QSize(300, 200))));
    QImage second(500, 400, QImage::Format_RGB32);
    // A single-colour picture makes any hover point read 336699, which shows the second picture
    // replaced the first.
    second.fill(qRgb(0x33, 0x66, 0x99));
    QVERIFY(captureWith(f, second));
    QCOMPARE(picker->screenshotImage->size(), QSize(500, 400));
    sendMouse(picker->screenshotImage, QEvent::MouseMove, QPointF(10, 10));
    QCOMPARE(checkOf(f)->suggestionStrip->cell(0, 0), QString("336699"));
}

void TestOtherPicker::pictureScrollsToEveryPixel() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    // Larger than the viewport in both directions, so both scroll bars are needed.
    const QSize size(2000, 1500);
    QVERIFY(captureWith(f, codedPicture(size)));
    QScrollArea* box = picker->screenshotScroll;
    QCOMPARE(picker->screenshotImage->size(), size);
    box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->maximum());
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    const QPoint corner = picker->screenshotImage->mapTo(box->viewport(), QPoint(1999, 1499));
    QVERIFY2(box->viewport()->rect().contains(corner),
             qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
    // After scrolling to both maxima the picture's last pixel lands on the viewport's last pixel,
    // so no pixel stays out of reach and no margin is left.
    QCOMPARE(corner, QPoint(box->viewport()->width() - 1, box->viewport()->height() - 1));

    // A new capture shows its picture from the top left corner.
    QVERIFY(captureWith(f, codedPicture(size)));
    QCOMPARE(box->horizontalScrollBar()->value(), 0);
    QCOMPARE(box->verticalScrollBar()->value(), 0);
}

void TestOtherPicker::pickerCursorOnEveryShow() {
    FormFixture f;
    ScreenshotImage* image = pickerOf(f)->screenshotImage;
    QCOMPARE(image->cursor().shape(), Qt::BitmapCursor);
    // The picker cursor is a bitmap with its hot spot at (4, 27).
    QCOMPARE(image->cursor().hotSpot(), QPoint(4, 27));
    // Swapping in an arrow shows that the next show sets the picker cursor back.
    image->setCursor(Qt::ArrowCursor);
    hideAndShow(f);
    QCOMPARE(image->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(image->cursor().hotSpot(), QPoint(4, 27));
}

void TestOtherPicker::hoverWritesCellZeroOnly() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    ColourCheck* check = checkOf(f);
    QVERIFY(captureWith(f, codedPicture(QSize(300, 260))));
    // Only cell 0 of this snapshot changes while hovering; every other cell, the HEX field and the
    // status line must stay as they are.
    Strip expected = stripOf(check);
    const QStringList listBefore = f.form->previewPage()->entries();

    // The points include both corners of the 300 by 260 picture: (0, 0) and (299, 259).
    for (const QPoint p : {QPoint(10, 20), QPoint(299, 259), QPoint(0, 0), QPoint(257, 3)}) {
        sendMouse(picker->screenshotImage, QEvent::MouseMove, p);
        expected.cells[0] = webOf(codedPixel(p.x(), p.y()));
        QCOMPARE(stripOf(check), expected);
    }
    // Leaving the picture keeps the last colour in cell 0.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(picker->screenshotImage, &leave);
    QCOMPARE(stripOf(check), expected);
    // Hovering checks nothing: the named list stays on White (113) and the preview list is
    // unchanged.
    QCOMPARE(check->namedColourBox->currentIndex(), 113);
    QCOMPARE(f.form->previewPage()->entries(), listBefore);
}

void TestOtherPicker::outsideThePictureReadsWhite_data() {
    QTest::addColumn<QPointF>("at");
    QTest::newRow("left") << QPointF(-1, 5);
    // x = 300 is one past the last column of a 300-wide picture; the "below" row likewise uses y =
    // 200, one past the last row.
    QTest::newRow("right") << QPointF(300, 5);
    QTest::newRow("below") << QPointF(5, 200);
    QTest::newRow("above left") << QPointF(-40, -7);
}

// The pointer leaves the picture while the button pressed on it is held.
void TestOtherPicker::outsideThePictureReadsWhite() {
    QFETCH(QPointF, at);
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    QVERIFY(captureWith(f, codedPicture(QSize(300, 200))));
    sendMouse(picker->screenshotImage, QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton,
              Qt::LeftButton);
    // The press at (10, 10) holds the left button, so the following moves still reach the picture
    // as the pointer leaves it.
    sendMouse(picker->screenshotImage, QEvent::MouseMove, QPointF(12, 11), Qt::NoButton,
              Qt::LeftButton);
    QCOMPARE(checkOf(f)->suggestionStrip->cell(0, 0), webOf(codedPixel(12, 11)));
    sendMouse(picker->screenshotImage, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(checkOf(f)->suggestionStrip->cell(0, 0), QString("FFFFFF"));
}

void TestOtherPicker::pressChecksThePixel_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("type");
    // A left, right or middle press, and the second press of a double click, are each expected to
    // check the pixel in the same way.
    QTest::newRow("left") << int(Qt::LeftButton) << int(QEvent::MouseButtonPress);
    QTest::newRow("right") << int(Qt::RightButton) << int(QEvent::MouseButtonPress);
    QTest::newRow("middle") << int(Qt::MiddleButton) << int(QEvent::MouseButtonPress);
    QTest::newRow("second press of a double click")
        << int(Qt::LeftButton) << int(QEvent::MouseButtonDblClick);
}

void TestOtherPicker::pressChecksThePixel() {
    QFETCH(int, button);
    QFETCH(int, type);
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    ColourCheck* check = checkOf(f);
    QImage picture = codedPicture(QSize(300, 200));
    // One known pixel in the coded picture, so the checked colour can be compared by value.
    picture.setPixel(123, 45, qRgb(0xFF, 0xA0, 0x7A)); // LightSalmon
    QVERIFY(captureWith(f, picture));
    // Moving the current cell to 3 shows that the press brings it back to cell 1, the checked
    // colour.
    check->suggestionStrip->setCurrentCell(3, 0);
    // Enabled by hand so the test can see the press disable the Check button again.
    check->checkButton->setEnabled(true);

    const auto b = Qt::MouseButton(button);
    sendMouse(picker->screenshotImage, QEvent::Type(type), QPointF(123, 45), b, b);

    QCOMPARE(check->hexField->text(), QString("FFA07A"));
    QCOMPARE(check->suggestionStrip->cell(1, 0), QString("FFA07A"));
    QCOMPARE(check->suggestionStrip->col(), 1);
    QCOMPARE(check->statusLine->text(), QString("#FFA07A: This is not safe colour for browsers."));
    QCOMPARE(check->rgbField->text(), QString("255;160;122"));
    // The named list moves to this colour's entry, index 5.
    QCOMPARE(check->namedColourBox->currentIndex(), 5);
    QCOMPARE(check->checkedColour(), chromwick::makeColor(0xFF, 0xA0, 0x7A));
    QVERIFY(!check->checkButton->isEnabled());
    QCOMPARE(check->syncFlag, 0);
    QVERIFY(f.form->previewPage()->entries().isEmpty()); // "Auto Add to Preview" is off
    QVERIFY(f.seam.boxes.isEmpty());
}

void TestOtherPicker::autoAddAppendsEachClick() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    ColourCheck* check = checkOf(f);
    QVERIFY(captureWith(f, codedPicture(QSize(300, 200))));
    check->autoAddCheck->setChecked(true);
    // The first point comes twice: each click appends its colour, and duplicates are kept rather
    // than merged.
    for (const QPoint p : {QPoint(1, 2), QPoint(200, 100), QPoint(1, 2)})
        sendMouse(picker->screenshotImage, QEvent::MouseButtonPress, p, Qt::LeftButton,
                  Qt::LeftButton);
    QCOMPARE(f.form->previewPage()->entries(),
             QStringList(
                 {webOf(codedPixel(1, 2)), webOf(codedPixel(200, 100)), webOf(codedPixel(1, 2))}));
    // The clicks leave this page, index 2, in front; the preview page is not brought forward.
    QCOMPARE(f.form->activePageIndex(), 2);
}

QTEST_MAIN(TestOtherPicker)
#include "test_otherpicker.moc"
