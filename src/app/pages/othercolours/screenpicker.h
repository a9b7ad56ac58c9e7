#pragma once
// The screen colour picker of the Other Colours page: hide the window, copy one monitor,
// show the window again and pick colours from the picture.
#include "app/capture/monitorcapture.h"

#include <QObject>
#include <QPointF>

class AnchorLayout;
class ColourCheck;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;
class PageHost;
class ScreenshotImage;

class ScreenPicker : public QObject {
    Q_OBJECT
public:
    ScreenPicker(PageHost& host, ColourCheck& check, QWidget* page, AnchorLayout& anchors);

    static constexpr int kCaptureDelayMs = 500;

    QPushButton* getColourButton = nullptr;
    QToolButton* monitorMenuButton = nullptr;
    QLabel* screenshotHeader = nullptr;
    QScrollArea* screenshotScroll = nullptr;
    ScreenshotImage* screenshotImage = nullptr;
    QMenu* monitorMenu = nullptr;
    QAction* firstMonitorAction = nullptr;
    QAction* secondMonitorAction = nullptr;
    QTimer* captureDelayTimer = nullptr;

    // Takes the monitor's picture; tests put a known picture here. The platform's copy drops
    // the old picture just before the new one is copied.
    ScreenGrabber grabber;
    // A session whose screen only the desktop's service may see (Wayland) captures through
    // this instead of the grabber; null on X11. The picker owns it; null goes back to the
    // grabber.
    void useDesktopCapture(DesktopCapture* capture);
    DesktopCapture* desktopCapture() const { return m_desktopCapture; }

    void startCapture();
    void onGetColourFromScreen();
    void captureWhileHidden();
    void onScreenshotMouseMove(const QPointF& position);
    void onScreenshotClick(const QPointF& position);
    void onMonitorMenuButton();
    void onChooseFirstMonitor();
    void onChooseSecondMonitor();

    // Run by every show of the window: first and last.
    void applyMonitorRule();
    void installPickerCursor();

private:
    void createControls(QWidget* page, AnchorLayout& anchors);
    void createMonitorMenu(QWidget* page);
    void connectHandlers();
    void showPicture(const QImage& picture);
    void comeBack(const QString& failure);

    PageHost& m_host;
    QWidget* m_page;
    ColourCheck& m_check;
    DesktopCapture* m_desktopCapture = nullptr;
};
