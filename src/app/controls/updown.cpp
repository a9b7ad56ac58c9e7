/*
 * An up and a down arrow tied to a line edit. The edit's text holds the position, and m_last keeps
 * the last valid one. A validator allows up to five digits, the arrow keys inside the edit act as
 * the arrows, and finishing an edit rewrites the text clamped to the range.
 */
#include "app/controls/updown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <algorithm>

UpDown::UpDown(QLineEdit* associate, int minimum, int maximum, int increment, int position,
               QWidget* parent)
    : QWidget(parent), m_edit(associate), m_minimum(minimum), m_maximum(maximum),
      m_increment(increment), m_last(position) {
    // The buttons take no focus, so clicking them leaves typing in the edit. Auto-repeat keeps
    // stepping while an arrow is held down.
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_up->setAccessibleName("Up");
    m_up->setAutoRepeat(true);
    m_up->setFocusPolicy(Qt::NoFocus);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    m_down->setAccessibleName("Down");
    m_down->setAutoRepeat(true);
    m_down->setFocusPolicy(Qt::NoFocus);
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });

    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), m_edit));
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::editingFinished, this, [this] { setPosition(this->position()); });
    setPosition(position);
}

int UpDown::position() const {
    bool ok = false;
    // Empty text, which the validator allows, fails to parse and returns the last position. In a
    // range of 0 to 100, typing 250 gives 100.
    const int typed = m_edit->text().toInt(&ok);
    if (ok)
        m_last = std::clamp(typed, m_minimum, m_maximum);
    return m_last;
}

void UpDown::setPosition(int position) {
    m_last = std::clamp(position, m_minimum, m_maximum);
    const QString text = QString::number(m_last);
    if (m_edit->text() != text)
        m_edit->setText(text);
}

// position() reads what is typed first, so a step builds on text not yet confirmed; the result is
// then clamped at the bounds.
void UpDown::step(int direction) {
    setPosition(position() + direction * m_increment);
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    // The down arrow takes the odd pixel of an odd height.
    m_down->setGeometry(0, half, width(), height() - half);
}

// The arrow keys in the edit box work the arrows.
bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
