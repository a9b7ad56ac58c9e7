#pragma once
// The named colour drop-down: item texts are the codes of the named colour table; rows are
// drawn as colour bars carrying the colour's name, row 0 as the text "None".
#include <QComboBox>
#include <functional>

class NamedColourBox : public QComboBox {
    Q_OBJECT
public:
    explicit NamedColourBox(QWidget* parent = nullptr);

    static constexpr int kItemHeight = 20;

    // Rows are drawn only while this answers true (the page is the active one).
    std::function<bool()> rowsVisible;

    // One row, in the open list and in the closed box alike.
    void drawRow(QPainter& painter, const QRect& rect, int row, bool selected) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
