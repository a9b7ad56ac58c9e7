#pragma once
// Page 1: the preview list, the mock page and the gradient sheet.
#include "app/controls/colourlistbox.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class Bevel;
class ContrastReadout;
class GradientSheet;
class MockPage;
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
    RectShape* Shape4 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    MockPage* viewerPage = nullptr;        // Notebook1 page 0, "Viewer"
    GradientSheet* gradientPage = nullptr; // Notebook1 page 1, "Gradient"
    QTabBar* TabSet1 = nullptr;
    ContrastReadout* contrastReadout = nullptr; // the text's contrast, beside the tab set
    RectShape* Shape1 = nullptr;
    RectShape* Shape2 = nullptr;
    QLabel* Label1 = nullptr;

    // The right-hand panel.
    QWidget* Panel1 = nullptr;
    Bevel* Bevel1 = nullptr;
    QLabel* Label2 = nullptr;
    RoleCheckList* CheckListBox1 = nullptr;
    QToolButton* sbActMenuList = nullptr;
    QCheckBox* chbSaveColours = nullptr;
    ColourListBox* ColorBox1 = nullptr;
    RectShape* Shape3 = nullptr;
    QLabel* LabelColorName = nullptr;
    QLabel* LabtypeColour = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* EdR = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* BoxBorder = nullptr;
    QPushButton* sbFont = nullptr;

    // The list menu.
    QMenu* MenuListColour = nullptr;
    QAction* CopySelectedColours1 = nullptr;
    QAction* DeleteSelected1 = nullptr;
    QAction* ClearList1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Saveas1 = nullptr;

    // Role labels: the captions of the checked roles, drawn over the first list entries.
    QStringList ListBox1;

    // What the window asks of this page.
    void checkFirstRole();
    void makeListMultiSelecting();
    void appendColour(const QString& entry);
    void appendColours(chromwick::TextList entries); // in one step
    QStringList entries() const;
    int currentEntryIndex() const;
    int selectionCount() const;
    QString entryAt(int index) const;
    QString GetMultiSelectList() const;
    void UpdateExample();

    // The preview list.
    void ColorBox1DrawItem(QPainter& painter, int index, const QRect& rect,
                           ColourListBox::ItemState state);
    void ColorBox1Click();
    bool ColorBox1DragOver(QObject* source) const;
    void ColorBox1DragDrop(const QPoint& pos);
    void ColorBox1KeyDown(int key, bool& handled);
    void sbActMenuListClick();
    QPoint menuListPopupPoint() const; // in the window's client coordinates
    void DeleteSelected1Click();
    void ClearList1Click();
    void Open1Click();
    void Saveas1Click();

    // The mock page.
    void CheckListBox1Click();
    void BoxBorderChange();
    void sbFontClick();

    // The gradient sheet.
    void TabSet1Click();
    void ViewGradient();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createFrame();
    void createPanel();
    void createListMenu();
    void clearEntryDetails();
    void setListCommandsEnabled(bool enabled);

    PageHost& m_host;
    bool m_built = false;
    std::vector<std::function<void()>> m_stepsAfterBuild;
    bool m_tabSetByClick = false;
};
