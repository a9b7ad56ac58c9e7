#pragma once
// Page 1: the preview list, the mock page and the gradient sheet.
#include "app/controls/colourlistbox.h"
#include "app/pages/preview/multiselecttext.h"
#include "colour/vision.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class Bevel;
class ContrastReadout;
class GradientSheet;
class MockPage;
class PaletteCheckPanel;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;
class RectShape;
class PageHost;
class RoleCheckList;
class VisionButton;

class PreviewPage : public QWidget {
    Q_OBJECT
public:
    PreviewPage(PageHost& host, QWidget* parent = nullptr);

    // The page builds its controls the first time it is shown or ensureBuilt is called, so a
    // start on another page does not pay for them; until then every component below is null.
    bool isBuilt() const { return m_built; }
    void ensureBuilt();
    // Runs `step` at once on a built page; else keeps it, in order, for right after the build.
    void whenBuilt(std::function<void()> step);
    void setVisible(bool visible) override;

    static const QSize kDesignSize;
    static const QStringList kRoleCaptions;
    static const QStringList kGradientCaptions;

    // The mock page and the gradient sheet, switched by the tab set.
    RectShape* mockPageFrame = nullptr;
    QStackedWidget* previewSheets = nullptr;
    MockPage* viewerPage = nullptr;        // previewSheets page 0, "Viewer"
    GradientSheet* gradientPage = nullptr; // previewSheets page 1, "Gradient"
    QTabBar* sheetTabs = nullptr;
    ContrastReadout* contrastReadout = nullptr; // the text's contrast, beside the tab set
    RectShape* backgroundShape = nullptr;
    RectShape* rectangleShape = nullptr;
    QLabel* sampleText = nullptr;

    // The right-hand panel.
    QWidget* listPanel = nullptr;
    Bevel* listPanelEdge = nullptr;
    QLabel* selectObjectsLabel = nullptr;
    RoleCheckList* roleList = nullptr;
    VisionButton* visionButton = nullptr; // beside the role list
    QToolButton* listMenuButton = nullptr;
    QCheckBox* saveListCheck = nullptr;
    ColourListBox* previewList = nullptr;
    RectShape* entryDetailsBox = nullptr;
    QLabel* entryTextLabel = nullptr;
    QLabel* entryKindLabel = nullptr;
    QLabel* entryRgbCaption = nullptr;
    QLineEdit* entryRgbField = nullptr;
    QLabel* borderCaption = nullptr;
    QComboBox* borderWidthBox = nullptr;
    QPushButton* fontButton = nullptr;

    // The palette check, made at its first request.
    PaletteCheckPanel* paletteCheckPanel = nullptr;

    // The list menu.
    QMenu* listMenu = nullptr;
    QAction* copySelectedAction = nullptr;
    QAction* deleteSelectedAction = nullptr;
    QAction* clearListAction = nullptr;
    QAction* listMenuSeparator = nullptr;
    QAction* openListAction = nullptr;
    QAction* saveListAsAction = nullptr;

    // Role labels: the captions of the checked roles, drawn over the first list entries.
    QStringList roleLabels;

    // What the window asks of this page.
    void checkFirstRole();
    void makeListMultiSelecting();
    void appendColour(const QString& entry);
    void appendColours(chromwick::TextList entries); // in one step
    QStringList entries() const;
    int currentEntryIndex() const;
    int selectionCount() const;
    QString entryAt(int index) const;
    // The copy text of the selected entries, each written by textOf ("#" and the entry).
    QString multiSelectionText(const EntryText& textOf = hashedEntry) const;
    void updateExample();

    // The preview list.
    void drawListEntry(QPainter& painter, int index, const QRect& rect,
                       ColourListBox::ItemState state);
    QString listEntryName(int index) const;
    void onListClick();
    bool acceptsListDrag(QObject* source) const;
    void onListDrop(const QPoint& pos);
    void onListKeyDown(int key, bool& handled);
    void onListMenuButton();
    QPoint menuListPopupPoint() const; // in the window's client coordinates
    void onDeleteSelected();
    void onClearList();
    void onOpenList();
    void onSaveListAs();

    // The mock page.
    void onRolesChanged();
    void onBorderWidthChanged();
    void onChooseFont();

    // The gradient sheet.
    void onSheetTabClicked();
    void renderGradient();

    // The vision the mock page, the list's swatches and the gradient are shown with, and the
    // palette check.
    const chromwick::VisionFilter& vision() const { return m_vision; }
    void onVisionChosen();
    void onCheckPalette();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createFrame();
    void createPanel();
    void createListMenu();
    void clearEntryDetails();
    void setListCommandsEnabled(bool enabled);
    std::vector<chromwick::ColorValue> listColours() const;

    PageHost& m_host;
    bool m_built = false;
    std::vector<std::function<void()>> m_stepsAfterBuild;
    bool m_tabSetByClick = false;
    chromwick::VisionFilter m_vision;
};
