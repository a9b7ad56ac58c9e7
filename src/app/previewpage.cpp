/*
 * Creates the preview page's colour list, a read-only text field and a copy action. Callers can
 * add entries to the list and read them back: all at once, by index, or as the count of selected
 * entries.
 */
#include "app/previewpage.h"

#include "app/tform1.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>

// The form is both the widget's Qt parent and the pointer kept in m_form.
PreviewPage::PreviewPage(TForm1* form) : QWidget(form), m_form(form) {
    ColorBox1 = new QListWidget(this);
    ColorBox1->setGeometry(12, 103, 140, 294);
    EdR = new QLineEdit(this);
    EdR->setReadOnly(true);
    EdR->setGeometry(52, 425, 100, 21);
    CopySelectedColours1 = new QAction("Copy Selected Colour(s)", this);
    CopySelectedColours1->setEnabled(false);
}

void PreviewPage::checkFirstRole() {}

void PreviewPage::makeListMultiSelecting() {
    // Extended selection lets shift-clicks and control-clicks pick several entries at once.
    ColorBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void PreviewPage::appendColour(const QString& entry) { ColorBox1->addItem(entry); }

QStringList PreviewPage::entries() const {
    QStringList result;
    for (int i = 0; i < ColorBox1->count(); ++i)
        result.append(ColorBox1->item(i)->text());
    return result;
}

int PreviewPage::currentEntryIndex() const { return ColorBox1->currentRow(); }

int PreviewPage::selectionCount() const { return int(ColorBox1->selectedItems().size()); }

QString PreviewPage::entryAt(int index) const {
    auto* item = ColorBox1->item(index);
    // An index outside the list has no item, so it gives an empty string.
    return item ? item->text() : QString();
}

QString PreviewPage::GetMultiSelectList() const { return {}; }

void PreviewPage::UpdateExample() {}
