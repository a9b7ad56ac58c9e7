#pragma once
// Shared by the drawing tests: where light pixels lie, and white text with its black shadow
// checked to the pixel against the same text drawn where it belongs.
#include <QImage>
#include <QPainter>
#include <QTest>

inline bool isLight(QRgb p) {
    return qRed(p) > 160 && qGreen(p) > 160 && qBlue(p) > 160;
}

// The bounds of the pixels of `area` that pass `test`; empty when none do.
template <typename Test> QRect boundsOf(const QImage& image, const QRect& area, Test test) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Text drawn over `ground` as white letters with their top left corner at `at` over a black
// shadow one pixel right and below: `area` of the image is that and nothing else, to the pixel.
inline void verifyShadowedText(const QImage& image, const QRect& area, const QColor& ground,
                               const QFont& font, const QString& text, QPoint at) {
    QImage expected(image.size(), image.format());
    expected.fill(ground);
    {
        QPainter painter(&expected);
        painter.setFont(font);
        const int far = 1000;
        painter.setPen(Qt::black);
        painter.drawText(QRect(at + QPoint(1, 1), QSize(far, far)), Qt::AlignLeft | Qt::AlignTop,
                         text);
        painter.setPen(Qt::white);
        painter.drawText(QRect(at, QSize(far, far)), Qt::AlignLeft | Qt::AlignTop, text);
    }
    const QRect white = boundsOf(image, area, isLight);
    const QRect expectedWhite = boundsOf(expected, area, isLight);
    QVERIFY2(white == expectedWhite,
             qPrintable(QString("\"%1\": white letters at %2,%3 %4 x %5, expected at %6,%7")
                            .arg(text)
                            .arg(white.left())
                            .arg(white.top())
                            .arg(white.width())
                            .arg(white.height())
                            .arg(expectedWhite.left())
                            .arg(expectedWhite.top())));
    QVERIFY2(image.copy(area) == expected.copy(area), qPrintable(text));
}
