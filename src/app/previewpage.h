/*
 * Declares the preview page widget, with its list, read-only field and copy action as public
 * members, and the calls that add and read list entries.
 */
#pragma once
// Page 1: the preview list, the mock page and the gradient sheet.
#include <QStringList>
#include <QWidget>

class QAction;
class QListWidget;
class QLineEdit;
class TForm1;

class PreviewPage : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPage(TForm1* form);

    QListWidget* ColorBox1 = nullptr;
    QLineEdit* EdR = nullptr;
    QAction* CopySelectedColours1 = nullptr;

    void checkFirstRole();
    void makeListMultiSelecting();
    void appendColour(const QString& entry);
    QStringList entries() const;
    int currentEntryIndex() const;
    int selectionCount() const;
    QString entryAt(int index) const;
    QString GetMultiSelectList() const;
    void UpdateExample();

private:
    // This is the owning form, which is also the widget's parent.
    TForm1* m_form;
};
