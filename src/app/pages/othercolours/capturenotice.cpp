/*
 * Builds the notice bar as a tooltip-coloured frame holding a wrapping label, a hidden retry
 * button and a main button, and keeps it hidden until a show call. The three show calls record
 * whether the bar is waiting, choose which buttons appear and then share showWith. The button
 * handlers hide the bar and use the recorded flag to decide which signal to emit.
 */
#include "app/pages/othercolours/capturenotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

CaptureNotice::CaptureNotice(QWidget* parent) : QFrame(parent) {
    setAccessibleName(QStringLiteral("Screen capture notice"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1)); // the colour of tooltips
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    text = new QLabel(this);
    text->setWordWrap(true);
    retryButton = new QPushButton(QStringLiteral("Try Again"), this);
    retryButton->setAccessibleName(QStringLiteral("Try Again"));
    retryButton->hide();
    button = new QPushButton(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 4, 2);
    layout->addWidget(text, 1);
    layout->addWidget(retryButton, 0, Qt::AlignVCenter);
    layout->addWidget(button, 0, Qt::AlignVCenter);
    connect(button, &QPushButton::clicked, this, &CaptureNotice::onButton);
    connect(retryButton, &QPushButton::clicked, this, &CaptureNotice::onRetry);
    // The bar starts hidden, and only a show call makes it appear.
    hide();
}

void CaptureNotice::showWaiting(const QString& message) {
    m_waiting = true;
    retryButton->hide();
    showWith(message, QStringLiteral("Cancel"));
}

void CaptureNotice::showWaitingWithRetry(const QString& message) {
    m_waiting = true;
    retryButton->show();
    showWith(message, QStringLiteral("Cancel"));
}

void CaptureNotice::showLine(const QString& message) {
    m_waiting = false;
    retryButton->hide();
    showWith(message, QStringLiteral("Close"));
}

void CaptureNotice::showWith(const QString& message, const QString& buttonText) {
    text->setText(message);
    text->setAccessibleName(message);
    button->setText(buttonText);
    button->setAccessibleName(buttonText);
    // Raising draws the bar above its sibling widgets, such as the area it covers.
    raise();
    show();
}

void CaptureNotice::onButton() {
    // The flag is read before it is cleared, so a click on Cancel emits cancelRequested once,
    // while a click on Close emits nothing.
    const bool waiting = m_waiting;
    m_waiting = false;
    hide();
    if (waiting)
        emit cancelRequested();
}

void CaptureNotice::onRetry() {
    m_waiting = false;
    hide();
    emit retryRequested();
}
