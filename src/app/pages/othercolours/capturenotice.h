#pragma once
// A bar over the top of the screenshot area that tells, without a modal box, what the capture
// is waiting for (with a way to cancel it) or how it ended when there is nothing else to show.
#include <QFrame>

class QLabel;
class QPushButton;

class CaptureNotice : public QFrame {
    Q_OBJECT
public:
    explicit CaptureNotice(QWidget* parent = nullptr);

    QLabel* text = nullptr;
    // Beside the button, only while a waiting state offers to start again.
    QPushButton* retryButton = nullptr;
    QPushButton* button = nullptr;

    // A state the user may end: the button reads "Cancel" and emits cancelRequested.
    void showWaiting(const QString& message);
    // The same, with "Try Again" beside, which emits retryRequested.
    void showWaitingWithRetry(const QString& message);
    // A line that stays until the next capture: the button reads "Close" and hides the bar.
    void showLine(const QString& message);
    bool isWaiting() const { return isVisible() && m_waiting; }

signals:
    void cancelRequested();
    void retryRequested();

private:
    void onButton();
    void onRetry();
    void showWith(const QString& message, const QString& buttonText);

    bool m_waiting = false;
};
