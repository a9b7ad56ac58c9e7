#pragma once
// Up and down arrows tied to an edit box: the edit shows the position, and a number typed into
// it becomes the position (clamped to the range; anything else keeps the last position).
#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QLineEdit* associate, int minimum, int maximum, int increment, int position,
           QWidget* parent = nullptr);

    int position() const;
    void setPosition(int position);
    // One click on an arrow: +1 up, -1 down.
    void step(int direction);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int increment() const { return m_increment; }
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_minimum;
    int m_maximum;
    int m_increment;
    mutable int m_last;
};
