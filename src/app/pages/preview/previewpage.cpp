#include "app/pages/preview/previewpage.h"

#include "app/controls/anchors.h"
#include "app/controls/bevel.h"
#include "app/controls/fonts.h"
#include "app/controls/glyphs.h"
#include "app/controls/qtcolour.h"
#include "app/controls/rectshape.h"
#include "app/controls/rolechecklist.h"
#include "app/controls/shadowtext.h"
#include "app/pages/pagehost.h"
#include "app/pages/preview/contrastreadout.h"
#include "app/pages/preview/gradientsheet.h"
#include "app/pages/preview/listreorder.h"
#include "app/pages/preview/mockpage.h"
#include "app/pages/preview/multiselecttext.h"
#include "colour/namedcolours.h"
#include "colour/webcolour.h"
#include "store/colourlist.h"
#include "store/palettefile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <utility>

const QSize PreviewPage::kDesignSize(712, 481);
const QStringList PreviewPage::kRoleCaptions{"Background", "Rectangle", "Text", "Border Rectangle"};
const QStringList PreviewPage::kGradientCaptions{"start colour", "middle colour", "end colour", ""};

namespace {

const QSize kPanelDesignSize(164, 481);
constexpr int kPanelWidth = 164;
constexpr Anchors kAnchorsLeftBottom = Anchors(Anchor::Left) | Anchor::Bottom;

QLabel* labelAt(QWidget* parent, AnchorLayout* anchors, const QString& text, const QRect& rect,
                Anchors sides) {
    auto* label = new QLabel(text, parent);
    QRect design = rect;
    if (design.width() <= 0) {
        label->adjustSize();
        design.setSize(label->size());
    }
    anchors->add(label, design, sides);
    return label;
}

} // namespace

PreviewPage::PreviewPage(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {}

void PreviewPage::ensureBuilt() {
    if (m_built)
        return;
    m_built = true;
    createPanel();
    createFrame();
    createListMenu();
    // The page may have its size already: no resize is coming to place the new controls.
    for (AnchorLayout* anchors : findChildren<AnchorLayout*>())
        anchors->apply();
    for (std::function<void()>& step : std::exchange(m_stepsAfterBuild, {}))
        step();
}

void PreviewPage::whenBuilt(std::function<void()> step) {
    if (m_built)
        step();
    else
        m_stepsAfterBuild.push_back(std::move(step));
}

// Built before it shows, so its controls show with it.
void PreviewPage::setVisible(bool visible) {
    if (visible)
        m_host.guarded([this] { ensureBuilt(); });
    QWidget::setVisible(visible);
}

// The tab set turns only by a left click: the wheel and other buttons leave it (and so the role
// marks that the gradient tab forces) alone.
bool PreviewPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched != TabSet1)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// --- layout ---

void PreviewPage::createFrame() {
    auto* anchors = new AnchorLayout(this, kDesignSize);
    Shape4 = new RectShape(this);
    Shape4->setClearBrush(true);
    Shape4->setPenWidth(1);
    anchors->add(Shape4, QRect(8, 10, 525, 458), kAnchorsAll);

    Notebook1 = new QStackedWidget(this);
    viewerPage = new MockPage;
    gradientPage = new GradientSheet(m_host, ColorBox1);
    Notebook1->addWidget(viewerPage);
    Notebook1->addWidget(gradientPage);
    anchors->add(Notebook1, QRect(15, 16, 511, 425), kAnchorsAll);
    Shape1 = viewerPage->Shape1;
    Shape2 = viewerPage->Shape2;
    Label1 = viewerPage->Label1;

    TabSet1 = new QTabBar(this);
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setFont(pixelFont("MS Sans Serif", 11));
    TabSet1->setFocusPolicy(Qt::NoFocus);
    TabSet1->setExpanding(false);
    TabSet1->setDrawBase(false);
    TabSet1->addTab("Page preview");
    TabSet1->addTab("Linear Gradient");
    anchors->add(TabSet1, QRect(9, 444, 523, 21),
                 Anchors(Anchor::Left) | Anchor::Right | Anchor::Bottom);
    // Every left click runs the switch: on the tab already shown, and on the bar beside the tabs
    // for the tab that is shown.
    TabSet1->installEventFilter(this);
    connect(TabSet1, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0) {
            m_tabSetByClick = true;
            TabSet1->setCurrentIndex(index);
            m_tabSetByClick = false;
        }
        m_host.guarded([this] { TabSet1Click(); });
    });
    connect(TabSet1, &QTabBar::currentChanged, this, [this] {
        if (!m_tabSetByClick)
            m_host.guarded([this] { TabSet1Click(); });
    });
    contrastReadout = new ContrastReadout(this, TabSet1);
    anchors->add(contrastReadout, QRect(326, 446, 200, 17),
                 Anchors(Anchor::Right) | Anchor::Bottom);
    Panel1->raise();
}

void PreviewPage::createPanel() {
    auto* pageAnchors = new AnchorLayout(this, kDesignSize);
    Panel1 = new QWidget(this);
    Panel1->setFont(pixelFont("Tahoma", 11));
    pageAnchors->add(Panel1, QRect(kDesignSize.width() - kPanelWidth, 0, kPanelWidth, 481),
                     kAnchorsTopRight | Anchor::Bottom);
    auto* anchors = new AnchorLayout(Panel1, kPanelDesignSize);

    Bevel1 = new Bevel(Bevel::Shape::LeftLine, Panel1);
    anchors->add(Bevel1, QRect(0, 0, 9, 477), kAnchorsLeftTop | Anchor::Bottom);

    Label2 = labelAt(Panel1, anchors, "Select object(s):", QRect(12, 5, 142, 16), kAnchorsLeftTop);
    Label2->setFont(pixelFont("Trebuchet MS", 12, true));

    CheckListBox1 = new RoleCheckList(Panel1);
    CheckListBox1->setItems(kRoleCaptions);
    anchors->add(CheckListBox1, QRect(12, 25, 106, 56), kAnchorsLeftTop);
    connect(CheckListBox1, &RoleCheckList::clicked, this,
            [this] { m_host.guarded([this] { CheckListBox1Click(); }); });
    // A space-bar toggle recomputes at once as well.
    connect(CheckListBox1, &RoleCheckList::toggledByKey, this,
            [this] { m_host.guarded([this] { UpdateExample(); }); });

    sbActMenuList = new QToolButton(Panel1);
    sbActMenuList->setIcon(menuArrowGlyph());
    sbActMenuList->setIconSize(QSize(7, 7));
    anchors->add(sbActMenuList, QRect(12, 81, 37, 18), kAnchorsLeftTop);
    connect(sbActMenuList, &QToolButton::clicked, this,
            [this] { m_host.guarded([this] { sbActMenuListClick(); }); });

    chbSaveColours = new QCheckBox("Save temp list", Panel1);
    chbSaveColours->setChecked(true);
    anchors->add(chbSaveColours, QRect(59, 81, 93, 17), kAnchorsLeftTop);

    ColorBox1 = new ColourListBox(Panel1);
    ColorBox1->setItemHeight(22);
    anchors->add(ColorBox1, QRect(12, 103, 140, 294), kAnchorsLeftTop | Anchor::Bottom);
    ColorBox1->onDrawItem = [this](QPainter& p, int index, const QRect& rect,
                                   ColourListBox::ItemState state) {
        m_host.guarded([&] { ColorBox1DrawItem(p, index, rect, state); });
    };
    ColorBox1->onDragOver = [this](QObject* source) {
        bool accepted = false;
        m_host.guarded([&] { accepted = ColorBox1DragOver(source); });
        return accepted;
    };
    connect(ColorBox1, &ColourListBox::clicked, this,
            [this] { m_host.guarded([this] { ColorBox1Click(); }); });
    connect(ColorBox1, &ColourListBox::dragDropped, this,
            [this](const QPoint& pos) { m_host.guarded([&] { ColorBox1DragDrop(pos); }); });
    connect(ColorBox1, &ColourListBox::keyDown, this,
            [this](int key, Qt::KeyboardModifiers, bool& handled) {
                m_host.guarded([&] { ColorBox1KeyDown(key, handled); });
            });

    Shape3 = new RectShape(Panel1);
    Shape3->setBrushColour(Qt::white);
    Shape3->setPenColour(palette().color(QPalette::WindowText));
    Shape3->setPenWidth(1);
    anchors->add(Shape3, QRect(12, 403, 140, 18), Anchor::Bottom);
    LabelColorName =
        labelAt(Panel1, anchors, QString(), QRect(17, 405, 135, 13), kAnchorsLeftBottom);
    LabtypeColour = labelAt(Panel1, anchors, QString(), QRect(84, 405, 65, 13), kAnchorsLeftBottom);
    LabtypeColour->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label5 = labelAt(Panel1, anchors, "RGB:", QRect(12, 428, 0, 0), kAnchorsLeftBottom);
    EdR = new QLineEdit(Panel1);
    EdR->setReadOnly(true);
    EdR->setFrame(false);
    QPalette edPalette = EdR->palette();
    edPalette.setColor(QPalette::Base, edPalette.color(QPalette::Button));
    EdR->setPalette(edPalette);
    anchors->add(EdR, QRect(52, 425, 100, 21), kAnchorsLeftBottom);

    Label4 = labelAt(Panel1, anchors, "Border (px):", QRect(12, 455, 0, 0), kAnchorsLeftBottom);
    BoxBorder = new QComboBox(Panel1);
    BoxBorder->addItems({"1", "2", "3", "4", "5"});
    BoxBorder->setCurrentIndex(1);
    anchors->add(BoxBorder, QRect(75, 452, 36, 21), kAnchorsLeftBottom);
    connect(BoxBorder, &QComboBox::activated, this,
            [this] { m_host.guarded([this] { BoxBorderChange(); }); });

    sbFont = new QPushButton("Font", Panel1);
    anchors->add(sbFont, QRect(117, 450, 35, 22), kAnchorsLeftBottom);
    connect(sbFont, &QPushButton::clicked, this,
            [this] { m_host.guarded([this] { sbFontClick(); }); });
}

void PreviewPage::createListMenu() {
    MenuListColour = new QMenu(this);
    auto add = [this](const QString& caption, bool enabled, void (PreviewPage::*handler)()) {
        QAction* action = MenuListColour->addAction(caption);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this,
                [this, handler] { m_host.guarded([&] { (this->*handler)(); }); });
        return action;
    };
    // The window runs its Copy Colour(s) command from this item.
    CopySelectedColours1 = MenuListColour->addAction("Copy Selected Colour(s)");
    CopySelectedColours1->setEnabled(false);
    DeleteSelected1 = add("Delete Selected", false, &PreviewPage::DeleteSelected1Click);
    ClearList1 = add("Clear List", true, &PreviewPage::ClearList1Click);
    N2 = MenuListColour->addSeparator();
    Open1 = add("Open", true, &PreviewPage::Open1Click);
    Saveas1 = add("Save as", true, &PreviewPage::Saveas1Click);
}

// --- what the window asks ---

void PreviewPage::checkFirstRole() {
    CheckListBox1->setChecked(0, true);
}

void PreviewPage::makeListMultiSelecting() {
    ColorBox1->setMultiSelect(true);
}

void PreviewPage::appendColour(const QString& entry) {
    ColorBox1->append(entry);
}

void PreviewPage::appendColours(chromwick::TextList entries) {
    ColorBox1->append(std::move(entries));
}

QStringList PreviewPage::entries() const {
    return ColorBox1->entries();
}

int PreviewPage::currentEntryIndex() const {
    return ColorBox1->currentIndex();
}

int PreviewPage::selectionCount() const {
    return ColorBox1->selectionCount();
}

QString PreviewPage::entryAt(int index) const {
    return ColorBox1->entry(index);
}

QString PreviewPage::GetMultiSelectList() const {
    return multiSelectText(ColorBox1->texts(), ColorBox1->selectedFlags(), m_host.copySeparator());
}

// --- the preview list ---

void PreviewPage::ColorBox1DrawItem(QPainter& painter, int index, const QRect& rect,
                                    ColourListBox::ItemState state) {
    if (m_host.activePageIndex() != 1)
        return;
    const QColor buttonFace = ColorBox1->palette().color(QPalette::Button);
    const bool highlighted = state == ColourListBox::ItemSelected ||
                             state == (ColourListBox::ItemSelected | ColourListBox::ItemFocused);
    const QColor background =
        highlighted ? ColorBox1->palette().color(QPalette::Active, QPalette::Highlight)
                    : buttonFace;
    RectShape::paintRect(painter, rect, buttonFace, 1, &background);
    const QRect swatch = rect.adjusted(4, 4, -4, -4);
    const QColor colour = webColour(ColorBox1->entry(index));
    RectShape::paintRect(painter, swatch, buttonFace, 1, &colour);
    if (index >= ListBox1.size())
        return;
    painter.setFont(ColorBox1->font());
    drawShadowedText(painter, swatch.left() + 1, swatch.top() + 1, ListBox1.at(index));
}

void PreviewPage::ColorBox1Click() {
    const int current = ColorBox1->currentIndex();
    if (current < 0)
        return;
    setListCommandsEnabled(true);
    const int selected = ColorBox1->selectionCount();
    if (selected >= 2) {
        LabelColorName->setText("Selected: " + QString::number(selected));
        EdR->clear();
        LabtypeColour->clear();
        return;
    }
    const QString text = ColorBox1->entry(current);
    LabelColorName->setText(text);
    EdR->setText(chromwick::ViewRGBColour(text));
    LabtypeColour->setText(chromwick::getTypeColor(text));
}

bool PreviewPage::ColorBox1DragOver(QObject* source) const {
    return source && (source == ColorBox1 || source == ColorBox1->viewport());
}

void PreviewPage::ColorBox1DragDrop(const QPoint& pos) {
    LabtypeColour->clear();
    if (ColorBox1->currentIndex() < 0 || ColorBox1->count() == 0)
        return;
    const int target = ColorBox1->itemAtPos(pos);
    if (target < 0)
        return;
    ListMarks marks = ColorBox1->marks();
    const ListRearrangement change = dropOrder(marks, target, int(ListBox1.size()));
    ColorBox1->rearrange(change, std::move(marks));
    clearEntryDetails();
    setListCommandsEnabled(false);
    UpdateExample();
}

void PreviewPage::ColorBox1KeyDown(int key, bool& handled) {
    if (key != Qt::Key_Delete)
        return;
    handled = true;
    DeleteSelected1Click();
}

QPoint PreviewPage::menuListPopupPoint() const {
    return QPoint(Panel1->x() + sbActMenuList->x() + 5,
                  sbActMenuList->y() + sbActMenuList->height() + 5);
}

void PreviewPage::sbActMenuListClick() {
    MenuListColour->popup(window()->mapToGlobal(menuListPopupPoint()));
}

void PreviewPage::DeleteSelected1Click() {
    if (m_host.activePageIndex() != 1 || ColorBox1->currentIndex() < 0)
        return;
    ListMarks marks = ColorBox1->marks();
    const ListRearrangement change = removalOrder(marks);
    ColorBox1->rearrange(change, std::move(marks));
    UpdateExample(); // also repaints the list
    setListCommandsEnabled(false);
    clearEntryDetails();
}

void PreviewPage::ClearList1Click() {
    clearEntryDetails();
    ColorBox1->clear();
    setListCommandsEnabled(false);
    UpdateExample();
}

void PreviewPage::Open1Click() {
    QString filter;
    const QString path =
        m_host.askOpenFileName(m_host.fileDialogFolder(), chromwick::paletteFilters(), &filter);
    if (path.isEmpty())
        return;
    // Read first: a file that cannot be read leaves the list as it was.
    chromwick::TextList lines =
        chromwick::readPaletteTexts(path, chromwick::paletteFormatFor(path, filter));
    ColorBox1->setEntries(std::move(lines));
    UpdateExample();
}

void PreviewPage::Saveas1Click() {
    QString filter;
    const QString path =
        m_host.askSaveFileName(m_host.fileDialogFolder(), chromwick::paletteFilters(),
                               chromwick::kColourListSuffix, &filter);
    if (path.isEmpty())
        return;
    chromwick::writePaletteFile(path, chromwick::paletteFormatFor(path, filter),
                                ColorBox1->entries());
    UpdateExample();
}

void PreviewPage::clearEntryDetails() {
    LabelColorName->clear();
    LabtypeColour->clear();
    EdR->setText(chromwick::ViewRGBColour(QString()));
}

void PreviewPage::setListCommandsEnabled(bool enabled) {
    CopySelectedColours1->setEnabled(enabled);
    DeleteSelected1->setEnabled(enabled);
}

// --- the mock page ---

void PreviewPage::UpdateExample() {
    ExampleInputs in;
    in.entries = ColorBox1->firstEntries(kRoleCount); // the most the roles take
    for (int role = 0; role < kRoleCount; ++role) {
        in.checked[role] = CheckListBox1->checked(role);
        in.captions[role] = CheckListBox1->caption(role);
    }
    in.borderIndex = BoxBorder->currentIndex();
    in.textColour = viewerPage->textColour();
    const ExampleLook look = composeExample(in);
    ListBox1 = look.roleLabels;
    viewerPage->apply(look);
    contrastReadout->showLook(look, TabSet1->currentIndex() == 0);
    if (TabSet1->currentIndex() == 1)
        ViewGradient();
    ColorBox1->viewport()->update();
}

void PreviewPage::CheckListBox1Click() {
    CheckListBox1->setItemIndex(-1);
    UpdateExample();
}

void PreviewPage::BoxBorderChange() {
    UpdateExample();
}

// The font dialog's colour never reaches the sample text.
void PreviewPage::sbFontClick() {
    const QColor noted = Label1->palette().color(QPalette::WindowText);
    const std::optional<QFont> font = m_host.askFont(Label1->font());
    if (!font)
        return;
    Label1->setFont(*font);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, noted);
    Label1->setPalette(palette);
}

// --- the gradient sheet ---

void PreviewPage::TabSet1Click() {
    const int tab = TabSet1->currentIndex();
    Notebook1->setCurrentIndex(tab);
    Label2->setEnabled(true);
    CheckListBox1->setEnabled(true);
    for (int role = 0; role < kRoleCount; ++role)
        CheckListBox1->setCaption(role, kRoleCaptions[role]);
    if (tab == 1) {
        for (int role = 0; role < kRoleCount; ++role) {
            CheckListBox1->setCaption(role, kGradientCaptions[role]);
            CheckListBox1->setChecked(role, role != RoleBorder);
        }
        Label2->setEnabled(false);
        CheckListBox1->setEnabled(false);
    }
    // UpdateExample rebuilds the role labels, regenerates the gradient on the gradient tab and
    // repaints the list.
    UpdateExample();
}

void PreviewPage::ViewGradient() {
    gradientPage->ViewGradient();
}
