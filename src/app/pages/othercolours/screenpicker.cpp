#include "app/pages/othercolours/screenpicker.h"

#include "app/capture/sessioncapture.h"
#include "app/controls/anchors.h"
#include "app/controls/blackstriplabel.h"
#include "app/controls/glyphs.h"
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
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

chromwick::ColorValue colourValueOf(QRgb pixel) {
    return chromwick::makeColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

} // namespace

ScreenPicker::ScreenPicker(PageHost& host, ColourCheck& check, QWidget* page, AnchorLayout& anchors)
    : QObject(page), m_host(host), m_page(page), m_check(check) {
    createControls(page, anchors);
    createMonitorMenu(page);
    captureDelayTimer = new QTimer(this);
    captureDelayTimer->setInterval(kCaptureDelayMs);
    // The old picture and the new one never take memory together (a screenshot of a large
    // screen is hundreds of megabytes); a copy that fails after that leaves no picture.
    grabber = [this](QScreen* screen) {
        return grabScreenMakingRoom(screen, [this] { screenshotImage->clearPicture(); });
    };
    connectHandlers();
    useDesktopCapture(desktopCaptureForSession(this));
}

void ScreenPicker::useDesktopCapture(DesktopCapture* capture) {
    delete m_desktopCapture;
    m_desktopCapture = capture;
    if (!capture)
        return;
    capture->setParent(this);
    connect(capture, &DesktopCapture::captured, this, [this](const QImage& picture) {
        m_host.guarded([&] {
            showPicture(picture);
            comeBack(QString());
        });
    });
    connect(capture, &DesktopCapture::failed, this,
            [this](const QString& message) { m_host.guarded([&] { comeBack(message); }); });
}

void ScreenPicker::createControls(QWidget* page, AnchorLayout& anchors) {
    getColourButton = new QPushButton("Get Colour from Screen", page);
    anchors.add(getColourButton, QRect(8, 8, 129, 25), kAnchorsLeftTop);
    monitorMenuButton = new QToolButton(page);
    monitorMenuButton->setFocusPolicy(Qt::NoFocus);
    monitorMenuButton->setAutoRaise(true);
    monitorMenuButton->setIcon(menuArrowGlyph()); // as the preview list's menu button
    monitorMenuButton->setIconSize(QSize(7, 7));
    anchors.add(monitorMenuButton, QRect(138, 8, 23, 25), kAnchorsLeftTop);

    screenshotHeader =
        blackStripLabel(page, " Select Colour from Screenshot:", QColor(0xFF, 0xFF, 0x99));
    anchors.add(screenshotHeader, QRect(8, 116, 545, 18), kAnchorsLeftTopRight);

    screenshotScroll = new QScrollArea(page);
    screenshotImage = new ScreenshotImage;
    screenshotScroll->setWidget(screenshotImage);
    screenshotImage->hide(); // until the first capture
    // The CSS field and forms take the page's bottom (cssformspanel.cpp).
    anchors.add(screenshotScroll, QRect(8, 140, 689, 233), kAnchorsAll);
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
    connect(screenshotImage, &ScreenshotImage::mouseMoved, this, [this](const QPointF& position) {
        m_host.guarded([&] { onScreenshotMouseMove(position); });
    });
    connect(screenshotImage, &ScreenshotImage::mousePressed, this, [this](const QPointF& position) {
        m_host.guarded([&] { onScreenshotClick(position); });
    });
}

// --- The capture ---

void ScreenPicker::startCapture() {
    m_page->window()->hide();
    captureDelayTimer->start();
}

void ScreenPicker::onGetColourFromScreen() {
    m_host.setActivePageByCode(2);
    startCapture();
}

// Runs while the window is hidden, so the copy shows what lies beneath it. Whatever happens,
// the window comes back and the timer stops; a failed capture keeps the previous picture.
// The desktop's screenshot service answers later: the timer stops at once, the window stays
// hidden until the answer comes.
void ScreenPicker::captureWhileHidden() {
    if (m_page->window()->isVisible())
        return;
    if (m_desktopCapture) {
        captureDelayTimer->stop();
        m_desktopCapture->start(monitorLayoutOf(QGuiApplication::screens()),
                                m_host.monitorToCapture());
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

// The end of every capture: the window is shown, the timer stopped, a failure told (none when
// the user declined).
void ScreenPicker::comeBack(const QString& failure) {
    m_page->window()->show();
    captureDelayTimer->stop();
    if (!failure.isEmpty())
        m_host.showStandardError(failure);
}

void ScreenPicker::showPicture(const QImage& picture) {
    screenshotImage->setPicture(picture);
    screenshotImage->show();
    screenshotScroll->horizontalScrollBar()->setValue(0);
    screenshotScroll->verticalScrollBar()->setValue(0);
}

// --- The pointer over the picture ---

void ScreenPicker::onScreenshotMouseMove(const QPointF& position) {
    m_check.setScreenshotCell(
        chromwick::webCodeOf(colourValueOf(screenshotImage->colourAt(position))));
}

void ScreenPicker::onScreenshotClick(const QPointF& position) {
    const QRgb pixel = screenshotImage->colourAt(position);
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
