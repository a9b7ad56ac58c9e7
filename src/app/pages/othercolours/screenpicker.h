#pragma once
// The screen colour picker of the Other Colours page: hide the window, copy one monitor,
// show the window again and pick colours from the picture.
#include "app/capture/monitorcapture.h"

#include <QObject>
#include <QPointF>

class AnchorLayout;
class CaptureNotice;
class ColourCheck;
class PortalColourPick;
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
    // How long the window stays hidden while the desktop has not answered: it may be asking
    // the user, who must see that the program waits (and may cancel).
    static constexpr int kWaitingStateDelayMs = 3000;
    // How long after the request the waiting state offers to ask again: a portal may drop a
    // request whose question was answered late (GNOME's, after about 25 s) and never answer.
    static constexpr int kStillWaitingDelayMs = 30000;

    QPushButton* getColourButton = nullptr;
    QToolButton* monitorMenuButton = nullptr;
    QLabel* screenshotHeader = nullptr;
    QScrollArea* screenshotScroll = nullptr;
    ScreenshotImage* screenshotImage = nullptr;
    CaptureNotice* captureNotice = nullptr;
    QMenu* monitorMenu = nullptr;
    QAction* firstMonitorAction = nullptr;
    QAction* secondMonitorAction = nullptr;
    // In the monitor menu, after a separator, where the desktop has its own colour picker
    // (Wayland); null elsewhere.
    QAction* desktopPickerAction = nullptr;
    QTimer* captureDelayTimer = nullptr;
    QTimer* waitingStateTimer = nullptr;
    QTimer* stillWaitingTimer = nullptr;

    // Takes the monitor's picture; tests put a known picture here. The platform's copy drops
    // the old picture just before the new one is copied.
    ScreenGrabber grabber;
    // A session whose screen only the compositor or the desktop's service may see (Wayland)
    // captures through this instead of the grabber; null on X11. The picker owns it; null
    // goes back to the grabber.
    void useDesktopCapture(DesktopCapture* capture);
    DesktopCapture* desktopCapture() const { return m_desktopCapture; }
    // The desktop's own colour picker; null where there is none. The picker owns it.
    void useDesktopColourPick(PortalColourPick* pick);
    PortalColourPick* desktopColourPick() const { return m_colourPick; }
    // The monitors as a capture through the desktop starts; tests give their own.
    std::function<MonitorLayout()> monitorLayout;

    void startCapture();
    void onGetColourFromScreen();
    void captureWhileHidden();
    void onScreenshotMouseMove(const QPointF& position);
    void onScreenshotClick(const QPointF& position);
    void onMonitorMenuButton();
    void onChooseFirstMonitor();
    void onChooseSecondMonitor();
    void onPickWithTheDesktop();

    // Run by every show of the window: first and last.
    void applyMonitorRule();
    void installPickerCursor();

private:
    void createControls(QWidget* page, AnchorLayout& anchors);
    void createMonitorMenu(QWidget* page);
    void connectHandlers();
    void connectDesktopCapture();
    void hideAndCapture();
    void showPicture(const QImage& picture);
    void comeBack(const QString& failure);
    void onWaitingTooLong();
    void onPictureTaken();
    void onDesktopCaptured(const QImage& picture);
    void onDesktopRefused(const QString& message);
    void onDesktopCancelled();
    void onCancelWaiting();
    void onStillWaiting();
    void onTryAgain();
    void askAgain();
    void onColourPicked(const QColor& colour);
    void takeColour(QRgb pixel);

    PageHost& m_host;
    QWidget* m_page;
    ColourCheck& m_check;
    DesktopCapture* m_desktopCapture = nullptr;
    PortalColourPick* m_colourPick = nullptr;
    // The window came back while the desktop had not taken the picture yet: the picture may
    // show the window, so it is taken once more.
    bool m_retakeDue = false;
    bool m_retaking = false;
    bool m_pictureTaken = false; // the desktop has answered; its picture is being read
};
