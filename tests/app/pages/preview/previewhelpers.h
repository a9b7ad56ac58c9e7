#pragma once
// Shared steps of the Preview page tests: open the page, click and drag list entries.
#include "app/controls/colourlistbox.h"
#include "app/controls/rolechecklist.h"
#include "app/frame/mainwindow.h"
#include "app/pages/preview/previewpage.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

// Turns to the Preview page as the user does (runs the page change handler).
inline PreviewPage* openPreviewPage(MainWindow& form) {
    form.pageTabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    return form.previewPage();
}

inline void addEntries(PreviewPage* page, const QStringList& entries) {
    for (const QString& entry : entries)
        page->appendColour(entry);
}

inline QPoint entryCentre(ColourListBox* list, int index) {
    return list->itemRect(index).center();
}

inline void clickEntry(ColourListBox* list, int index, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, entryCentre(list, index));
}

// Presses at `from`, moves past the drag threshold, then to `to`, and releases there.
inline void dragFromTo(ColourListBox* list, QPoint from, QPoint to,
                       Qt::KeyboardModifiers modifiers = {}) {
    QWidget* viewport = list->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, modifiers, from);
    const int step = QApplication::startDragDistance() + 1;
    QTest::mouseMove(viewport, from + QPoint(step, 0));
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, to);
}

inline void dragEntry(ColourListBox* list, int from, int to) {
    dragFromTo(list, entryCentre(list, from), entryCentre(list, to));
}

// Clicks a tab of the tab set under the mock page: 0 "Page preview", 1 "Linear Gradient".
inline void clickTab(PreviewPage* page, int index) {
    QTest::mouseClick(page->sheetTabs, Qt::LeftButton, {},
                      page->sheetTabs->tabRect(index).center());
}

// Checks the first `count` roles and leaves the others unchecked, then recomputes.
inline void checkRoles(PreviewPage* page, const QString& marks) {
    for (int role = 0; role < page->roleList->count(); ++role)
        page->roleList->setChecked(role, marks.at(role) == '1');
    page->updateExample();
}
