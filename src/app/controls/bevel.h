#pragma once
// A lowered bevel: a line along the left edge, or a box.
#include <QWidget>

class Bevel : public QWidget {
    Q_OBJECT
public:
    enum class Shape { LeftLine, Box };
    explicit Bevel(Shape shape, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape m_shape;
};
