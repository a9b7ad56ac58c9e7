#pragma once
// A frame that stays whole on a screen scaled by a fraction (1.25, 1.5). There a control may
// start or end part-way into a device pixel: the style's one-pixel frame lines at its edges
// then fall on pixels the control does not own, or under its viewport, which paints after it,
// and are lost.
#include <QImage>
#include <QStyle>
#include <QWidget>

class QFrame;

// Laid over the whole of `framed` (under no mouse, above its viewport and scroll bars), it
// paints the style's frame of `framed` as the style draws it at 1:1, on the device pixels that
// lie wholly inside `framed`. `framed` leaves its own frame unpainted.
class DevicePixelFrame : public QWidget {
public:
    explicit DevicePixelFrame(QFrame* framed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the frame's picture was drawn for.
    struct FrameKey {
        QSize size;
        qreal ratio = 0;
        QStyle::State state;
        qint64 palette = 0;
        bool operator==(const FrameKey&) const = default;
    };

    QFrame* m_framed;
    QImage m_lines; // the frame on whole device pixels, as last drawn
    FrameKey m_key;
};
