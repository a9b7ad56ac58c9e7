#include "app/capture/monitorcapture.h"

#include <QPixmap>
#include <QScreen>

QImage grabWholeScreen(QScreen* screen) {
    return screen->grabWindow(0).toImage();
}

QImage captureMonitor(const QList<QScreen*>& screens, int index, const ScreenGrabber& grab) {
    const std::string monitor = "monitor " + std::to_string(index + 1);
    if (index < 0 || index >= screens.size())
        throw CaptureError("The screen could not be captured: " + monitor + " is not connected.");
    const QImage picture = grab ? grab(screens.at(index)) : QImage();
    if (picture.isNull())
        throw CaptureError("The screen could not be captured: the system gave no picture of " +
                           monitor + ".");
    return picture;
}
