// The preview list's handlers: drawing its entries, the entry details under it, dragging,
// deleting, and the list menu's commands.
#include "app/pages/preview/previewpage.h"

#include "app/controls/qtcolour.h"
#include "app/controls/rectshape.h"
#include "app/controls/shadowtext.h"
#include "app/pages/pagehost.h"
#include "app/pages/preview/listreorder.h"
#include "colour/namedcolours.h"
#include "colour/webcolour.h"
#include "store/colourlist.h"
#include "store/palettefile.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <utility>

void PreviewPage::drawListEntry(QPainter& painter, int index, const QRect& rect,
                                ColourListBox::ItemState state) {
    // Draws nothing unless the host's active page index is 1, this page.
    if (m_host.activePageIndex() != 1)
        return;
    const QColor buttonFace = previewList->palette().color(QPalette::Button);
    // Highlighted only when the state is exactly selected, or selected and focused; any other mix
    // of flags gets the button face.
    const bool highlighted = state == ColourListBox::ItemSelected ||
                             state == (ColourListBox::ItemSelected | ColourListBox::ItemFocused);
    const QColor background =
        highlighted ? previewList->palette().color(QPalette::Active, QPalette::Highlight)
                    : buttonFace;
    // Each row gets a button-face outline filled with highlight or button face. A swatch inset 4
    // px on every side follows, in the entry's colour as the chosen vision shows it.
    RectShape::paintRect(painter, rect, buttonFace, 1, &background);
    const QRect swatch = rect.adjusted(4, 4, -4, -4);
    const QColor colour =
        toQColor(m_vision.apply(chromwick::colourFromWebCode(previewList->entry(index))));
    RectShape::paintRect(painter, swatch, buttonFace, 1, &colour);
    // Only the first roleLabels.size() entries carry a role label, drawn with a shadow one pixel
    // inside the swatch's top-left corner.
    if (index >= roleLabels.size())
        return;
    painter.setFont(previewList->font());
    drawShadowedText(painter, swatch.left() + 1, swatch.top() + 1, roleLabels.at(index));
}

// What a screen reader says for an entry: its text and, over the first entries, the role whose
// colour it gives ("FF0000, Background").
QString PreviewPage::listEntryName(int index) const {
    const QString text = previewList->entry(index);
    if (index >= roleLabels.size() || roleLabels.at(index).isEmpty())
        return text;
    return text + ", " + roleLabels.at(index);
}

void PreviewPage::onListClick() {
    const int current = previewList->currentIndex();
    // With no current entry the click changes nothing.
    if (current < 0)
        return;
    // A click with a current entry turns on Copy and Delete.
    setListCommandsEnabled(true);
    const int selected = previewList->selectionCount();
    // With two or more entries selected, the details show only the count, e.g. "Selected: 3", and
    // the RGB field and the kind are emptied.
    if (selected >= 2) {
        entryTextLabel->setText("Selected: " + QString::number(selected));
        entryRgbField->clear();
        entryKindLabel->clear();
        return;
    }
    const QString text = previewList->entry(current);
    entryTextLabel->setText(text);
    entryRgbField->setText(chromwick::rgbFieldText(text));
    entryKindLabel->setText(chromwick::colourKindOf(text));
}

bool PreviewPage::acceptsListDrag(QObject* source) const {
    return source && (source == previewList || source == previewList->viewport());
}

void PreviewPage::onListDrop(const QPoint& pos) {
    entryKindLabel->clear();
    // The kind label is cleared even when the drop then does nothing: with no current entry, an
    // empty list, or a position over no entry.
    if (previewList->currentIndex() < 0 || previewList->count() == 0)
        return;
    const int target = previewList->itemAtPos(pos);
    if (target < 0)
        return;
    ListMarks marks = previewList->marks();
    // The new order is worked out from the list's marks, the target entry and the number of role
    // labels, then applied by rearrange.
    const ListRearrangement change = dropOrder(marks, target, int(roleLabels.size()));
    previewList->rearrange(change, std::move(marks));
    // Afterwards no entry details show and Copy and Delete stay off until the next click; the look
    // is recomputed because the first entries may have moved.
    clearEntryDetails();
    setListCommandsEnabled(false);
    updateExample();
}

void PreviewPage::onListKeyDown(int key, bool& handled) {
    if (key != Qt::Key_Delete)
        return;
    // Only Delete is marked handled; every other key passes on.
    handled = true;
    onDeleteSelected();
}

QPoint PreviewPage::menuListPopupPoint() const {
    // The button's position is relative to the panel, so the panel's x is added; the point lies 5
    // px right of the button's left edge and 5 px below its bottom.
    return QPoint(listPanel->x() + listMenuButton->x() + 5,
                  listMenuButton->y() + listMenuButton->height() + 5);
}

void PreviewPage::onListMenuButton() {
    listMenu->popup(window()->mapToGlobal(menuListPopupPoint()));
}

void PreviewPage::onDeleteSelected() {
    // Like drawing, deleting acts only while this page is active and an entry is current.
    if (m_host.activePageIndex() != 1 || previewList->currentIndex() < 0)
        return;
    ListMarks marks = previewList->marks();
    // The removal is worked out from the list's marks and applied by rearrange.
    const ListRearrangement change = removalOrder(marks);
    previewList->rearrange(change, std::move(marks));
    updateExample(); // also repaints the list
    setListCommandsEnabled(false);
    clearEntryDetails();
}

void PreviewPage::onClearList() {
    clearEntryDetails();
    previewList->clear();
    setListCommandsEnabled(false);
    updateExample();
}

void PreviewPage::onOpenList() {
    QString filter;
    const QString path =
        m_host.askOpenFileName(m_host.fileDialogFolder(), chromwick::paletteFilters(), &filter);
    // An empty path returns with the list unchanged.
    if (path.isEmpty())
        return;
    // Read first: a file that cannot be read leaves the list as it was.
    chromwick::LeftOutColours leftOut;
    chromwick::TextList lines = chromwick::readPaletteFile(
        path, chromwick::paletteFormatFor(path, filter), chromwick::kMaxReadBytes, &leftOut);
    previewList->setEntries(std::move(lines));
    updateExample();
    // Left-out colours are reported after the new list is in place, naming the file without its
    // folder.
    if (!leftOut.isEmpty())
        m_host.showInformation(leftOut.message(QFileInfo(path).fileName()));
}

void PreviewPage::onSaveListAs() {
    QString filter;
    const QString path =
        m_host.askSaveFileName(m_host.fileDialogFolder(), chromwick::savePaletteFilters(),
                               chromwick::kColourListSuffix, &filter);
    if (path.isEmpty())
        return;
    // The chosen filter also picks the format and the CSS form the list is written in.
    chromwick::writePaletteFile(path, chromwick::paletteFormatFor(path, filter),
                                previewList->texts(), chromwick::kMaxReadBytes,
                                chromwick::cssFormOfFilter(filter));
    updateExample();
}

void PreviewPage::clearEntryDetails() {
    entryTextLabel->clear();
    entryKindLabel->clear();
    // The RGB field gets whatever rgbFieldText gives for an empty entry, rather than being cleared
    // outright.
    entryRgbField->setText(chromwick::rgbFieldText(QString()));
}

void PreviewPage::setListCommandsEnabled(bool enabled) {
    // Only Copy and Delete follow the list's selection; the other menu items are left as they are.
    copySelectedAction->setEnabled(enabled);
    deleteSelectedAction->setEnabled(enabled);
}
