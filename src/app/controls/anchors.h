#pragma once
// Controls keep their design rectangles and follow their anchors when the parent resizes.
#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

enum class Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Anchors, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(Anchors)

inline constexpr Anchors kAnchorsLeftTop = Anchors(Anchor::Left) | Anchor::Top;
inline constexpr Anchors kAnchorsTopRight = Anchors(Anchor::Top) | Anchor::Right;
inline constexpr Anchors kAnchorsLeftTopRight = kAnchorsLeftTop | Anchor::Right;
inline constexpr Anchors kAnchorsAll = kAnchorsLeftTopRight | Anchor::Bottom;

// Where a control designed at `design` inside a parent of `designParent` goes when the parent
// is `parent`. An edge anchored on both sides stretches; one anchored on the far side only moves;
// one anchored on neither keeps its centre at the same fraction of the parent.
QRect anchoredRect(const QRect& design, const QSize& designParent, const QSize& parent,
                   Anchors anchors);

// Applies anchoredRect to the children of one parent on every resize of that parent.
class AnchorLayout : public QObject {
    Q_OBJECT
public:
    AnchorLayout(QWidget* parent, QSize designSize);
    void add(QWidget* child, const QRect& design, Anchors anchors);
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QPointer<QWidget> widget;
        QRect design;
        Anchors anchors;
    };
    QWidget* m_parent;
    QSize m_designSize;
    std::vector<Item> m_items;
};
