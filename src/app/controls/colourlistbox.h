#pragma once
// An owner-drawn list of texts with fixed-height entries and the extended multi-selection of a
// platform list box: a caret (the current entry) apart from the selected flags, click,
// Ctrl-click and Shift-click, and an automatic drag of its entries onto itself.
// Only visible rows are painted; the selection count is kept as entries change. The texts are
// kept packed, so a long list costs little more than its characters.
#include "app/controls/liststate.h"
#include "store/textlist.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QFlags>
#include <functional>

class ColourListBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum ItemStateFlag { ItemSelected = 1, ItemFocused = 2, ItemDisabled = 4 };
    Q_DECLARE_FLAGS(ItemState, ItemStateFlag)

    explicit ColourListBox(QWidget* parent = nullptr);

    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int height);
    bool multiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool on);

    int count() const { return int(m_state.entries.size()); }
    QString entry(int index) const;
    // Every entry, or the first `count` of them.
    QStringList entries() const { return m_state.entries.toStringList(); }
    QStringList firstEntries(int count) const { return m_state.entries.toStringList(0, count); }
    // The texts as kept, without a copy.
    const chromwick::TextList& texts() const { return m_state.entries; }
    const std::vector<char>& selectedFlags() const { return m_state.selected; }
    ListState state() const;
    ListMarks marks() const { return ListMarks{m_state.selected, m_state.current}; }
    // Reorders the entries as the rules of a reorder gave it and takes the marks they left, in
    // one step: only the run that changes is moved.
    void rearrange(const ListRearrangement& change, ListMarks marks);
    // Hands the data out for a reorder; give it back with setState.
    ListState takeState();
    void setState(ListState state);
    void append(const QString& text);
    // Appends many entries in one step.
    void append(chromwick::TextList texts);
    // Replaces every entry: nothing selected, no current entry.
    void setEntries(const QStringList& entries);
    void setEntries(chromwick::TextList entries);
    void clear() { setEntries(chromwick::TextList()); }

    // Selection and caret set by code: no click notification.
    bool isSelected(int index) const;
    void setSelected(int index, bool selected);
    int selectionCount() const { return m_selectionCount; }
    int currentIndex() const { return m_state.current; }
    void setCurrentIndex(int index);

    // Positions are in the viewport's coordinates.
    int topIndex() const;
    void setTopIndex(int index);
    int itemAtPos(const QPoint& pos) const; // -1 on no entry
    QRect itemRect(int index) const;
    void scrollToEntry(int index);
    bool isDragging() const { return m_dragging; }
    // Esc during a drag: nothing is dropped.
    void cancelDrag() { endDrag(); }

    // Draws one entry inside its rectangle.
    std::function<void(QPainter&, int index, const QRect& rect, ItemState state)> onDrawItem;
    // Whether a drag from `source` may be dropped here.
    std::function<bool(QObject* source)> onDragOver;
    // What a screen reader says for an entry, as the owner describes it; the entry's text where
    // it is not set.
    std::function<QString(int index)> onItemName;
    QString itemName(int index) const;
    // The owner now describes its entries otherwise: the entries in sight tell a screen reader.
    void itemNamesChanged();

signals:
    // The user changed the selection (mouse or keyboard).
    void clicked();
    // A key press before the list handles it; set handled to keep it from the list.
    void keyDown(int key, Qt::KeyboardModifiers modifiers, bool& handled);
    // A drag was released over the list (viewport coordinates, maybe on no entry).
    void dragDropped(const QPoint& pos);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void updateScrollRange();
    void marksChanged();
    int visibleRows() const;
    void selectOnly(int index);
    void selectRange(int from, int to, bool clearOthers);
    void moveCaretByKey(int index, Qt::KeyboardModifiers modifiers);
    void pressForSelection(int index, Qt::KeyboardModifiers modifiers);
    void acceptDragFromAllowedSource(QDropEvent* event);
    // Tells a screen reader what became of one entry, and where the caret and selection are.
    void announceItem(QAccessible::Event change, int index);
    void announceCaret();
    void endDrag();

    // The entries, one selected flag each, and the caret (-1 when there is none).
    struct Entries {
        chromwick::TextList entries;
        std::vector<char> selected;
        int current = -1;
    };
    Entries m_state;
    int m_selectionCount = 0;
    int m_anchor = -1;
    int m_itemHeight = 22;
    bool m_multiSelect = false;
    bool m_dragArmed = false; // a press started a drag that waits for the threshold
    bool m_dragging = false;
    QPoint m_pressPos;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ColourListBox::ItemState)
