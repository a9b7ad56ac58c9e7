#pragma once
// The screenshot on the Other Colours page: one device pixel of the screen per device pixel of
// the display, whatever the scale factor, and a direct read of the pixel under the pointer.
#include <QImage>
#include <QWidget>

class ScreenshotImage : public QWidget {
    Q_OBJECT
public:
    explicit ScreenshotImage(QWidget* parent = nullptr);

    // Keeps the picture (as 32-bit RGB) and takes its size.
    void setPicture(const QImage& picture);
    // Lets the picture go (its memory with it, unless held elsewhere); the size stays.
    void clearPicture();
    const QImage& picture() const { return m_picture; }

    // The picture's pixel under a point of this widget; a point has fractional coordinates
    // when the display is scaled.
    QPoint pixelAt(const QPointF& position) const;
    // That pixel's colour; white outside the picture. Reads the pixel in place.
    QRgb colourAt(const QPointF& position) const;

signals:
    void mouseMoved(const QPointF& position);
    void mousePressed(const QPointF& position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fitToPicture();

    QImage m_picture;
    qreal m_ratio = 1.0; // device pixels per logical pixel when the picture was fitted
};
