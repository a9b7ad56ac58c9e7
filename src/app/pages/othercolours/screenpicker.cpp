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
    ChromwickTimer2 = new QTimer(this);
    ChromwickTimer2->setInterval(kCaptureDelayMs);
    // The old picture and the new one never take memory together (a screenshot of a large
    // screen is hundreds of megabytes); a copy that fails after that leaves no picture.
    grabber = [this](QScreen* screen) {
        return grabScreenMakingRoom(screen, [this] { Image1->clearPicture(); });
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
    Button1 = new QPushButton("Get Colour from Screen", page);
    anchors.add(Button1, QRect(8, 8, 129, 25), kAnchorsLeftTop);
    SpeedButton1 = new QToolButton(page);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setIcon(menuArrowGlyph()); // as the preview list's menu button
    SpeedButton1->setIconSize(QSize(7, 7));
    anchors.add(SpeedButton1, QRect(138, 8, 23, 25), kAnchorsLeftTop);

    Label10 = blackStripLabel(page, " Select Colour from Screenshot:", QColor(0xFF, 0xFF, 0x99));
    anchors.add(Label10, QRect(8, 116, 545, 18), kAnchorsLeftTopRight);

    ScrollBox1 = new QScrollArea(page);
    Image1 = new ScreenshotImage;
    ScrollBox1->setWidget(Image1);
    Image1->hide(); // until the first capture
    anchors.add(ScrollBox1, QRect(8, 140, 689, 333), kAnchorsAll);
}

void ScreenPicker::createMonitorMenu(QWidget* page) {
    monitorMenu = new QMenu(page);
    auto* group = new QActionGroup(monitorMenu);
    group->setExclusive(true);
    Monitor1 = monitorMenu->addAction("Monitor 1");
    Monitor2 = monitorMenu->addAction("Monitor 2");
    for (QAction* item : {Monitor1, Monitor2}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    Monitor1->setChecked(true);
}

void ScreenPicker::connectHandlers() {
    auto run = [this](void (ScreenPicker::*handler)()) {
        return [this, handler] { m_host.guarded([&] { (this->*handler)(); }); };
    };
    connect(Button1, &QPushButton::clicked, this, run(&ScreenPicker::Button1Click));
    connect(SpeedButton1, &QToolButton::clicked, this, run(&ScreenPicker::SpeedButton1Click));
    connect(Monitor1, &QAction::triggered, this, run(&ScreenPicker::Monitor1Click));
    connect(Monitor2, &QAction::triggered, this, run(&ScreenPicker::Monitor2Click));
    connect(ChromwickTimer2, &QTimer::timeout, this, run(&ScreenPicker::ChromwickTimer2Timer));
    connect(Image1, &ScreenshotImage::mouseMoved, this, [this](const QPointF& position) {
        m_host.guarded([&] { Image1MouseMove(position); });
    });
    connect(Image1, &ScreenshotImage::mousePressed, this, [this](const QPointF& position) {
        m_host.guarded([&] { Image1MouseDown(position); });
    });
}

// --- The capture ---

void ScreenPicker::Button1Click() {
    m_page->window()->hide();
    ChromwickTimer2->start();
}

void ScreenPicker::GetColourScreen1Click() {
    m_host.setActivePageByCode(2);
    Button1Click();
}

// Runs while the window is hidden, so the copy shows what lies beneath it. Whatever happens,
// the window comes back and the timer stops; a failed capture keeps the previous picture.
// The desktop's screenshot service answers later: the timer stops at once, the window stays
// hidden until the answer comes.
void ScreenPicker::ChromwickTimer2Timer() {
    if (m_page->window()->isVisible())
        return;
    if (m_desktopCapture) {
        ChromwickTimer2->stop();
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
    ChromwickTimer2->stop();
    if (!failure.isEmpty())
        m_host.showStandardError(failure);
}

void ScreenPicker::showPicture(const QImage& picture) {
    Image1->setPicture(picture);
    Image1->show();
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
}

// --- The pointer over the picture ---

void ScreenPicker::Image1MouseMove(const QPointF& position) {
    m_check.setScreenshotCell(chromwick::ColorToWeb(colourValueOf(Image1->colourAt(position))));
}

void ScreenPicker::Image1MouseDown(const QPointF& position) {
    const QRgb pixel = Image1->colourAt(position);
    m_check.edWebColorcheck->setText(chromwick::ColorToWeb(colourValueOf(pixel)));
    m_check.BtnCheckClick();
    if (m_check.chAutoAdd->isChecked())
        m_check.Button3Click();
}

// --- The monitor menu ---

// The point below the button is taken on the page and read as a point of the window.
void ScreenPicker::SpeedButton1Click() {
    const QPoint below(SpeedButton1->x() + 5, SpeedButton1->y() + SpeedButton1->height() + 5);
    monitorMenu->popup(m_page->window()->mapToGlobal(below));
}

void ScreenPicker::Monitor1Click() {
    Monitor1->setChecked(true);
    m_host.setMonitorToCapture(0);
}

void ScreenPicker::Monitor2Click() {
    Monitor2->setChecked(true);
    m_host.setMonitorToCapture(1);
}

void ScreenPicker::applyMonitorRule() {
    if (QGuiApplication::screens().size() < 2) {
        Monitor2->setEnabled(false);
        Monitor1->setChecked(true);
        m_host.setMonitorToCapture(0);
    } else {
        Monitor2->setEnabled(true);
    }
}

void ScreenPicker::installPickerCursor() {
    Image1->setCursor(pickerCursor());
}
