#include "app/pages/othercolours/screenpicker.h"

#include "app/capture/portalcolourpick.h"
#include "app/capture/sessioncapture.h"
#include "app/controls/anchors.h"
#include "app/controls/blackstriplabel.h"
#include "app/controls/glyphs.h"
#include "app/pages/othercolours/capturenotice.h"
#include "app/pages/othercolours/colourcheck.h"
#include "app/pages/othercolours/pickercursor.h"
#include "app/pages/othercolours/screenshotimage.h"
#include "app/pages/pagehost.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

chromwick::ColorValue colourValueOf(QRgb pixel) {
    return chromwick::makeColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

const QString kWaitingForTheDesktop = QStringLiteral(
    "Waiting for the desktop to take the screenshot\u2026 If it asks whether Chromwick may "
    "take screenshots, answer there.");
const QString kReadingThePicture = QStringLiteral("Reading the desktop's screenshot\u2026");
const QString kPickingWithTheDesktop =
    QStringLiteral("Pick a colour anywhere on the screen with the desktop's colour picker\u2026");
const QString kStillWaiting = QStringLiteral(
    "The desktop has still not answered. If it asked whether Chromwick may take screenshots and "
    "you answered after a while, it may have dropped the request: press Try Again.");
const QString kDesktopCancelled =
    QStringLiteral("The desktop cancelled the screenshot without taking it.");
const QString kPickCancelled = QStringLiteral("The desktop's colour picker gave no colour.");

} // namespace

ScreenPicker::ScreenPicker(PageHost& host, ColourCheck& check, QWidget* page, AnchorLayout& anchors)
    : QObject(page), m_host(host), m_page(page), m_check(check) {
    createControls(page, anchors);
    createMonitorMenu(page);
    captureDelayTimer = new QTimer(this);
    captureDelayTimer->setInterval(kCaptureDelayMs);
    waitingStateTimer = new QTimer(this);
    waitingStateTimer->setSingleShot(true);
    waitingStateTimer->setInterval(kWaitingStateDelayMs);
    stillWaitingTimer = new QTimer(this);
    stillWaitingTimer->setSingleShot(true);
    stillWaitingTimer->setInterval(kStillWaitingDelayMs);
    monitorLayout = [] { return monitorLayoutOf(QGuiApplication::screens()); };
    // The old picture and the new one never take memory together (a screenshot of a large
    // screen is hundreds of megabytes); a copy that fails after that leaves no picture.
    grabber = [this](QScreen* screen) {
        return grabScreenMakingRoom(screen, [this] { screenshotImage->clearPicture(); });
    };
    connectHandlers();
    useDesktopCapture(desktopCaptureForSession(this));
    useDesktopColourPick(desktopColourPickForSession(this));
}

void ScreenPicker::useDesktopCapture(DesktopCapture* capture) {
    delete m_desktopCapture;
    m_desktopCapture = capture;
    if (!capture)
        return;
    capture->setParent(this);
    connectDesktopCapture();
}

void ScreenPicker::connectDesktopCapture() {
    DesktopCapture* capture = m_desktopCapture;
    connect(capture, &DesktopCapture::pictureTaken, this,
            [this] { m_host.guarded([&] { onPictureTaken(); }); });
    connect(capture, &DesktopCapture::captured, this,
            [this](const QImage& picture) { m_host.guarded([&] { onDesktopCaptured(picture); }); });
    connect(capture, &DesktopCapture::failed, this,
            [this](const QString& message) { m_host.guarded([&] { comeBack(message); }); });
    connect(capture, &DesktopCapture::refused, this,
            [this](const QString& message) { m_host.guarded([&] { onDesktopRefused(message); }); });
    connect(capture, &DesktopCapture::cancelled, this,
            [this] { m_host.guarded([&] { onDesktopCancelled(); }); });
}

// The menu gets the desktop's picker only where there is one.
void ScreenPicker::useDesktopColourPick(PortalColourPick* pick) {
    delete m_colourPick;
    m_colourPick = pick;
    if (desktopPickerAction)
        desktopPickerAction->setVisible(pick != nullptr);
    if (!pick)
        return;
    if (!desktopPickerAction) {
        monitorMenu->addSeparator();
        desktopPickerAction = monitorMenu->addAction("Pick with the Desktop's Colour Picker");
        connect(desktopPickerAction, &QAction::triggered, this,
                [this] { m_host.guarded([&] { onPickWithTheDesktop(); }); });
    }
    pick->setParent(this);
    connect(pick, &PortalColourPick::picked, this,
            [this](const QColor& colour) { m_host.guarded([&] { onColourPicked(colour); }); });
    connect(pick, &PortalColourPick::failed, this, [this](const QString& message) {
        m_host.guarded([&] {
            captureNotice->hide();
            m_host.showStandardError(message);
        });
    });
    connect(pick, &PortalColourPick::cancelled, this,
            [this] { m_host.guarded([&] { captureNotice->showLine(kPickCancelled); }); });
}

void ScreenPicker::createControls(QWidget* page, AnchorLayout& anchors) {
    getColourButton = new QPushButton("Get Colour from Screen", page);
    anchors.add(getColourButton, QRect(8, 8, 129, 25), kAnchorsLeftTop);
    monitorMenuButton = new QToolButton(page);
    monitorMenuButton->setAccessibleName("Monitor menu");
    monitorMenuButton->setAccessibleDescription("Which monitor Get Colour from Screen copies");
    monitorMenuButton->setFocusPolicy(Qt::TabFocus);
    monitorMenuButton->setAutoRaise(true);
    monitorMenuButton->setIcon(menuArrowGlyph()); // as the preview list's menu button
    monitorMenuButton->setIconSize(QSize(7, 7));
    anchors.add(monitorMenuButton, QRect(138, 8, 23, 25), kAnchorsLeftTop);

    screenshotHeader =
        blackStripLabel(page, " Select Colour from Screenshot:", QColor(0xFF, 0xFF, 0x99));
    anchors.add(screenshotHeader, QRect(8, 116, 545, 18), kAnchorsLeftTopRight);

    screenshotScroll = new QScrollArea(page);
    screenshotScroll->setAccessibleName("Screenshot");
    screenshotImage = new ScreenshotImage;
    screenshotScroll->setWidget(screenshotImage);
    screenshotImage->hide(); // until the first capture
    // The CSS field and forms take the page's bottom (cssformspanel.cpp).
    anchors.add(screenshotScroll, QRect(8, 140, 689, 233), kAnchorsAll);

    // Over the top of the screenshot area, above it in the stacking order.
    captureNotice = new CaptureNotice(page);
    anchors.add(captureNotice, QRect(9, 141, 687, 44), kAnchorsLeftTopRight);
}

void ScreenPicker::createMonitorMenu(QWidget* page) {
    monitorMenu = new QMenu(page);
    auto* group = new QActionGroup(monitorMenu);
    group->setExclusive(true);
    firstMonitorAction = monitorMenu->addAction("Monitor 1");
    secondMonitorAction = monitorMenu->addAction("Monitor 2");
    for (QAction* item : {firstMonitorAction, secondMonitorAction}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    firstMonitorAction->setChecked(true);
}

void ScreenPicker::connectHandlers() {
    auto run = [this](void (ScreenPicker::*handler)()) {
        return [this, handler] { m_host.guarded([&] { (this->*handler)(); }); };
    };
    connect(getColourButton, &QPushButton::clicked, this, run(&ScreenPicker::startCapture));
    connect(monitorMenuButton, &QToolButton::clicked, this,
            run(&ScreenPicker::onMonitorMenuButton));
    connect(firstMonitorAction, &QAction::triggered, this,
            run(&ScreenPicker::onChooseFirstMonitor));
    connect(secondMonitorAction, &QAction::triggered, this,
            run(&ScreenPicker::onChooseSecondMonitor));
    connect(captureDelayTimer, &QTimer::timeout, this, run(&ScreenPicker::captureWhileHidden));
    connect(waitingStateTimer, &QTimer::timeout, this, run(&ScreenPicker::onWaitingTooLong));
    connect(stillWaitingTimer, &QTimer::timeout, this, run(&ScreenPicker::onStillWaiting));
    connect(captureNotice, &CaptureNotice::cancelRequested, this,
            run(&ScreenPicker::onCancelWaiting));
    connect(captureNotice, &CaptureNotice::retryRequested, this, run(&ScreenPicker::onTryAgain));
    connect(screenshotImage, &ScreenshotImage::mouseMoved, this, [this](const QPointF& position) {
        m_host.guarded([&] { onScreenshotMouseMove(position); });
    });
    connect(screenshotImage, &ScreenshotImage::mousePressed, this, [this](const QPointF& position) {
        m_host.guarded([&] { onScreenshotClick(position); });
    });
}

// --- The capture ---

// A capture still waiting for the desktop (its notice shown) is not started twice.
void ScreenPicker::startCapture() {
    if (m_desktopCapture && m_desktopCapture->isBusy())
        return;
    if (m_colourPick && m_colourPick->isBusy())
        m_colourPick->cancel();
    m_retaking = false;
    hideAndCapture();
}

void ScreenPicker::hideAndCapture() {
    m_retakeDue = false;
    m_pictureTaken = false;
    captureNotice->hide();
    m_page->window()->hide();
    captureDelayTimer->start();
}

void ScreenPicker::onGetColourFromScreen() {
    m_host.setActivePageByCode(2);
    startCapture();
}

// Runs while the window is hidden, so the copy shows what lies beneath it. Whatever happens,
// the window comes back and the timer stops; a failed capture keeps the previous picture.
// The compositor or the desktop's screenshot service answers later: the timer stops at once,
// the window stays hidden until the answer comes, or until waiting has lasted long enough for
// the user to need to see it.
void ScreenPicker::captureWhileHidden() {
    if (m_page->window()->isVisible())
        return;
    if (m_desktopCapture) {
        captureDelayTimer->stop();
        waitingStateTimer->start();
        stillWaitingTimer->start();
        m_desktopCapture->start(monitorLayout(), m_host.monitorToCapture());
        return;
    }
    QString failure;
    try {
        showPicture(captureMonitor(QGuiApplication::screens(), m_host.monitorToCapture(), grabber));
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    comeBack(failure);
}

// The end of every capture: the window is shown, the timers stopped, a failure told.
void ScreenPicker::comeBack(const QString& failure) {
    waitingStateTimer->stop();
    stillWaitingTimer->stop();
    captureNotice->hide();
    m_page->window()->show();
    captureDelayTimer->stop();
    if (!failure.isEmpty())
        m_host.showStandardError(failure);
}

// The desktop may be asking the user, whose answer may take any time: the window comes back
// to say so, and offers to cancel.
void ScreenPicker::onWaitingTooLong() {
    if (!m_desktopCapture || !m_desktopCapture->isBusy())
        return;
    m_page->window()->show();
    captureNotice->showWaiting(m_pictureTaken ? kReadingThePicture : kWaitingForTheDesktop);
}

// A picture taken while the window was back may show the window.
void ScreenPicker::onPictureTaken() {
    m_pictureTaken = true;
    if (!m_page->window()->isVisible())
        return;
    m_retakeDue = !m_retaking;
    captureNotice->showWaiting(kReadingThePicture);
}

void ScreenPicker::onDesktopCaptured(const QImage& picture) {
    if (m_retakeDue) {
        m_retaking = true;
        waitingStateTimer->stop();
        stillWaitingTimer->stop();
        hideAndCapture();
        return;
    }
    showPicture(picture);
    comeBack(QString());
}

void ScreenPicker::onDesktopRefused(const QString& message) {
    comeBack(QString());
    if (m_host.showStandardErrorWithAction(message, QStringLiteral("Ask Again")))
        askAgain();
}

// Only the stored "no" is cleared: the desktop asks, and the user answers there.
void ScreenPicker::askAgain() {
    m_desktopCapture->forgetRefusal([this](const QString& failure) {
        m_host.guarded([&] {
            if (failure.isEmpty())
                startCapture();
            else
                m_host.showStandardError(failure);
        });
    });
}

void ScreenPicker::onDesktopCancelled() {
    comeBack(QString());
    captureNotice->showLine(kDesktopCancelled);
}

void ScreenPicker::onCancelWaiting() {
    if (m_colourPick && m_colourPick->isBusy())
        m_colourPick->cancel();
    if (m_desktopCapture && m_desktopCapture->isBusy())
        m_desktopCapture->cancel();
    comeBack(QString());
}

// Still no answer long after the request, the picture not taken: the desktop may never answer.
void ScreenPicker::onStillWaiting() {
    if (!m_desktopCapture || !m_desktopCapture->isBusy() || m_pictureTaken)
        return;
    m_page->window()->show();
    captureNotice->showWaitingWithRetry(kStillWaiting);
}

// The open request is closed (and with it the desktop's question), and a new one asked for.
void ScreenPicker::onTryAgain() {
    if (m_desktopCapture)
        m_desktopCapture->cancel();
    waitingStateTimer->stop();
    stillWaitingTimer->stop();
    m_retaking = false;
    hideAndCapture();
}

void ScreenPicker::showPicture(const QImage& picture) {
    screenshotImage->setPicture(picture);
    screenshotImage->show();
    screenshotScroll->horizontalScrollBar()->setValue(0);
    screenshotScroll->verticalScrollBar()->setValue(0);
}

// --- The desktop's own colour picker ---

// The desktop's loupe lies over every window: this one stays, and says what is going on.
void ScreenPicker::onPickWithTheDesktop() {
    if (!m_colourPick || m_colourPick->isBusy() || (m_desktopCapture && m_desktopCapture->isBusy()))
        return;
    captureNotice->showWaiting(kPickingWithTheDesktop);
    m_colourPick->start();
}

void ScreenPicker::onColourPicked(const QColor& colour) {
    captureNotice->hide();
    takeColour(colour.rgb());
}

// --- The pointer over the picture ---

void ScreenPicker::onScreenshotMouseMove(const QPointF& position) {
    m_check.setScreenshotCell(
        chromwick::webCodeOf(colourValueOf(screenshotImage->colourAt(position))));
}

void ScreenPicker::onScreenshotClick(const QPointF& position) {
    takeColour(screenshotImage->colourAt(position));
}

// A colour taken from the screen becomes the checked colour, and joins the preview list when
// "Auto Add to Preview" is ticked.
void ScreenPicker::takeColour(QRgb pixel) {
    m_check.hexField->setText(chromwick::webCodeOf(colourValueOf(pixel)));
    m_check.onCheck();
    if (m_check.autoAddCheck->isChecked())
        m_check.onAddToPreview();
}

// --- The monitor menu ---

// The point below the button is taken on the page and read as a point of the window.
void ScreenPicker::onMonitorMenuButton() {
    const QPoint below(monitorMenuButton->x() + 5,
                       monitorMenuButton->y() + monitorMenuButton->height() + 5);
    monitorMenu->popup(m_page->window()->mapToGlobal(below));
}

void ScreenPicker::onChooseFirstMonitor() {
    firstMonitorAction->setChecked(true);
    m_host.setMonitorToCapture(0);
}

void ScreenPicker::onChooseSecondMonitor() {
    secondMonitorAction->setChecked(true);
    m_host.setMonitorToCapture(1);
}

void ScreenPicker::applyMonitorRule() {
    if (QGuiApplication::screens().size() < 2) {
        secondMonitorAction->setEnabled(false);
        firstMonitorAction->setChecked(true);
        m_host.setMonitorToCapture(0);
    } else {
        secondMonitorAction->setEnabled(true);
    }
}

void ScreenPicker::installPickerCursor() {
    screenshotImage->setCursor(pickerCursor());
}
