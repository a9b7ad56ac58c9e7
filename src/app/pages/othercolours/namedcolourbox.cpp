/*
 * Makes the named-colour drop-down: each item holds a colour's code as its text and the colour's
 * name as its accessible text. drawRow paints a row both in the open list, through the delegate,
 * and in the closed box, through paintEvent. A proxy style makes the list drop below the box.
 * Nothing is drawn while rowsVisible answers false.
 */
#include "app/pages/othercolours/namedcolourbox.h"

#include "app/controls/qtcolour.h"
#include "app/controls/shadowtext.h"
#include "colour/namedcolours.h"

#include <QAbstractItemDelegate>
#include <QListView>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// The open list drops below the box and shows at most its 16 rows, as a drop-down list does,
// also in styles that would lay the whole list over the box.
class DropDownListStyle : public QProxyStyle {
public:
    // Answering 0 for SH_ComboBox_Popup makes Qt place the list below the box and apply the
    // visible-row limit.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

class NamedColourDelegate : public QAbstractItemDelegate {
public:
    explicit NamedColourDelegate(NamedColourBox* box) : QAbstractItemDelegate(box), m_box(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The save and restore keep drawRow's font and pen from reaching the focus frame or later
        // items.
        painter->save();
        painter->setFont(m_box->font());
        m_box->drawRow(*painter, option.rect, index.row(),
                       option.state.testFlag(QStyle::State_Selected));
        painter->restore();
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            m_box->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_box);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // Every item is 20 pixels high and as wide as the view gives it.
        return QSize(option.rect.width(), NamedColourBox::kItemHeight);
    }

private:
    NamedColourBox* m_box;
};

} // namespace

NamedColourBox::NamedColourBox(QWidget* parent) : QComboBox(parent) {
    // Items hold their codes; a screen reader hears the names the rows show.
    for (int row = 0; row < chromwick::kNamedColourCount; ++row) {
        addItem(chromwick::namedColourCode(row));
        setItemData(row, chromwick::namedColourName(row), Qt::AccessibleTextRole);
    }
    auto* style = new DropDownListStyle;
    // setStyle does not take ownership, so the box is made the style's parent and deletes it.
    style->setParent(this);
    setStyle(style);
    setItemDelegate(new NamedColourDelegate(this));
    setMaxVisibleItems(16);
}

void NamedColourBox::drawRow(QPainter& painter, const QRect& rect, int row, bool selected) const {
    // An unset rowsVisible means rows are always drawn.
    if (rowsVisible && !rowsVisible())
        return;
    if (row == 0) {
        const QString text = itemText(0);
        const QFontMetrics metrics(painter.font());
        // Only the text's own extent is filled, so a selected row 0 shows a highlight just behind
        // the word.
        const QRect box(rect.left() + 3, rect.top() + 1, metrics.horizontalAdvance(text),
                        metrics.height());
        painter.fillRect(box, palette().color(selected ? QPalette::Highlight : QPalette::Base));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
        return;
    }
    painter.fillRect(rect, palette().color(QPalette::Button));
    // The two-pixel button-coloured edge around the swatch leaves the swatch's fill taken from the
    // item's code.
    painter.fillRect(rect.adjusted(2, 2, -2, -2), webColour(itemText(row)));
    // Only rows inside the table get a name.
    if (row < chromwick::kNamedColourCount)
        drawShadowedText(painter, rect.left() + 4, rect.top() + 2, chromwick::namedColourName(row));
}

// The closed box shows its frame and button as usual and the selected row in its field.
void NamedColourBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Clearing the text and icon lets the style draw only the frame and button, without the code
    // text.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // With no current row, only the empty frame shows.
    if (currentIndex() < 0)
        return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.save();
    // Clipping keeps a row painted at full item size inside the edit field.
    painter.setClipRect(field);
    // Focus stands in for selection, so the closed box highlights row 0 only while it has the
    // focus.
    drawRow(painter, field, currentIndex(), hasFocus());
    painter.restore();
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = field;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
