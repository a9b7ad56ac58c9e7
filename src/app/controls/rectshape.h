#pragma once
// A rectangle shape: its outline, in the pen's colour and width, lies inside its bounds and the
// rest is filled with the brush colour (or left clear).
#include <QColor>
#include <QWidget>

class RectShape : public QWidget {
    Q_OBJECT
public:
    explicit RectShape(QWidget* parent = nullptr);

    QColor brushColour() const { return m_brush; }
    void setBrushColour(const QColor& colour);
    bool clearBrush() const { return m_clearBrush; }
    void setClearBrush(bool clear);
    QColor penColour() const { return m_pen; }
    void setPenColour(const QColor& colour);
    // A width of 0 still draws the thinnest line, one pixel.
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width);

    static void paintRect(QPainter& painter, const QRect& bounds, const QColor& pen, int penWidth,
                          const QColor* brush);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_brush = Qt::white;
    QColor m_pen = Qt::black;
    int m_penWidth = 1;
    bool m_clearBrush = false;
};
