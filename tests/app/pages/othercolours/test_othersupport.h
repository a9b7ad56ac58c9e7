#pragma once
// Shared by the Other Colours page tests: the page of a real window, known pictures for the
// screenshot, captures through the grabber seam and hand-made mouse events.
#include "app/pages/othercolours/colourcheck.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/othercolours/screenpicker.h"
#include "app/pages/othercolours/screenshotimage.h"
#include "colour/webcolour.h"
#include "formfixture.h"

#include <QImage>
#include <QMouseEvent>
#include <QTimer>

inline OtherColoursPage* otherPage(FormFixture& f) {
    return f.form->otherColoursTab;
}
inline ColourCheck* checkOf(FormFixture& f) {
    return f.form->otherColoursTab->check;
}
inline ScreenPicker* pickerOf(FormFixture& f) {
    return f.form->otherColoursTab->picker;
}

// A pixel's colour tells where it is: red = x, green = y, blue = both high parts.
inline QRgb codedPixel(int x, int y) {
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) & 0x0F) | (((y >> 8) & 0x0F) << 4));
}

inline QImage codedPicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, codedPixel(x, y));
    return picture;
}

inline QString webOf(QRgb pixel) {
    return chromwick::webCodeOf(chromwick::makeColor(qRed(pixel), qGreen(pixel), qBlue(pixel)));
}

// Hides the window and shows it again, as a capture does.
inline void hideAndShow(FormFixture& f) {
    f.form->hide();
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
}

// Tests let the capture timer tick after a few milliseconds instead of the real half second
// (whose value the capture cycle test checks).
constexpr int kTestCaptureDelayMs = 10;
inline void shortenCaptureDelay(FormFixture& f) {
    pickerOf(f)->captureDelayTimer->setInterval(kTestCaptureDelayMs);
}

// Runs a whole capture with `picture` standing for the monitor; true when it came back.
inline bool captureWith(FormFixture& f, const QImage& picture) {
    ScreenPicker* picker = pickerOf(f);
    shortenCaptureDelay(f);
    picker->grabber = [picture](QScreen*) { return picture; };
    picker->startCapture();
    return QTest::qWaitFor(
        [&] { return f.form->isVisible() && !picker->captureDelayTimer->isActive(); }, 5000);
}

inline void sendMouse(QWidget* widget, QEvent::Type type, const QPointF& position,
                      Qt::MouseButton button = Qt::NoButton,
                      Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
