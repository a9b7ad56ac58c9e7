/*
 * Checks how anchoredRect places a control's design rectangle, given for a 200 x 100 parent, in a
 * parent of another size. Each row turns one anchor set into the expected rectangle; the parent's
 * change in width or height moves or stretches the rectangle.
 */
#include "app/controls/anchors.h"

#include <QTest>

class TestAnchors : public QObject {
    Q_OBJECT
private slots:
    void anchoredRect_data() {
        QTest::addColumn<QRect>("design");
        QTest::addColumn<int>("anchors");
        QTest::addColumn<QSize>("parent");
        QTest::addColumn<QRect>("expected");
        const QRect d(100, 50, 40, 20);
        QTest::newRow("left top keeps place") << d << int(kAnchorsLeftTop) << QSize(300, 250) << d;
        // The parent is 100 wider, so x goes from 100 to 200.
        QTest::newRow("top right moves with right edge")
            << d << int(kAnchorsTopRight) << QSize(300, 250) << QRect(200, 50, 40, 20);
        QTest::newRow("left right stretches")
            << d << int(kAnchorsLeftTopRight) << QSize(300, 250) << QRect(100, 50, 140, 20);
        // Width grows by 100 to 140; height grows by 150 to 170.
        QTest::newRow("all four stretch both ways")
            << d << int(kAnchorsAll) << QSize(300, 250) << QRect(100, 50, 140, 170);
        QTest::newRow("bottom only moves down") << d << int(Anchors(Anchor::Left) | Anchor::Bottom)
                                                << QSize(200, 250) << QRect(100, 200, 40, 20);
        // The centre sits at 120 of 200, a fraction of 0.6; in 400 that is 240, so x = 240 - 20 =
        // 220.
        QTest::newRow("no horizontal anchor keeps the centre's fraction")
            << d << int(Anchors(Anchor::Top)) << QSize(400, 100) << QRect(220, 50, 40, 20);
        // The parent is 150 narrower, so the width would be 40 - 150; it is clamped to 0.
        QTest::newRow("shrinking never gives a negative size")
            << d << int(kAnchorsLeftTopRight) << QSize(50, 100) << QRect(100, 50, 0, 20);
    }
    void anchoredRect() {
        QFETCH(QRect, design);
        QFETCH(int, anchors);
        QFETCH(QSize, parent);
        QFETCH(QRect, expected);
        QCOMPARE(::anchoredRect(design, QSize(200, 100), parent, Anchors(anchors)), expected);
    }
};

QTEST_APPLESS_MAIN(TestAnchors)
#include "test_anchors.moc"
