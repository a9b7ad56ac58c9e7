#pragma once
// A borderless check list with single selection: a press inside an item's check box toggles it,
// a press on the caption only selects the item. Items are a fixed number of pixels high.
#include <QAccessible>
#include <QStringList>
#include <QWidget>
#include <vector>

class RoleCheckList : public QWidget {
    Q_OBJECT
public:
    explicit RoleCheckList(QWidget* parent = nullptr);

    static constexpr int kItemHeight = 13;
    static constexpr int kCheckWidth = 15; // the column of check boxes at the left

    void setItems(const QStringList& captions); // all unchecked, none selected
    int count() const { return int(m_items.size()); }
    QString caption(int index) const;
    void setCaption(int index, const QString& caption);
    // Set by code: no click notification.
    bool checked(int index) const;
    void setChecked(int index, bool checked);
    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);
    // The space bar's toggle of an item, which a screen reader's toggle action also runs.
    void toggleByKey(int index);

    QRect itemRect(int index) const;
    QRect checkBoxRect(int index) const;
    QRect captionRect(int index) const;  // where the item's caption is drawn
    int itemAt(const QPoint& pos) const; // -1 on no item

signals:
    // A press on an item, after a press inside its box has toggled it.
    void clicked(int index);
    // The space bar toggled the selected item.
    void toggledByKey(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void flip(int index);
    // Tells a screen reader what became of one item.
    void announceItem(QAccessible::Event change, int index);
    void announceChecked(int index);

    struct Item {
        QString caption;
        bool checked = false;
    };
    std::vector<Item> m_items;
    int m_itemIndex = -1;
};
