/*
 * Builds the preview page on demand and routes each control's signal to a handler through the
 * host's guarded call. ensureBuilt makes the right-hand panel, then the frame with the mock page
 * and gradient sheet, then the list menu. updateExample is the hub: it gathers the first list
 * entries, the role marks and captions, the border width and the text colour, and composes the
 * look. It pushes that look to the mock page, the contrast readout, the gradient sheet, the list
 * and an open palette check. The vision chosen on the vision button is kept in m_vision, and each
 * of these shows its colours through it.
 */
#include "app/pages/preview/previewpage.h"

#include "app/controls/anchors.h"
#include "app/controls/bevel.h"
#include "app/controls/fonts.h"
#include "app/controls/glyphs.h"
#include "app/controls/rectshape.h"
#include "app/controls/rolechecklist.h"
#include "app/pages/pagehost.h"
#include "app/pages/preview/contrastreadout.h"
#include "app/pages/preview/gradientsheet.h"
#include "app/pages/preview/mockpage.h"
#include "app/pages/preview/multiselecttext.h"
#include "app/pages/preview/palettecheckpanel.h"
#include "app/pages/preview/visionbutton.h"

#include <QAbstractItemView>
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

// The coordinates every AnchorLayout of the page is given, and the rectangles passed to it are in.
const QSize PreviewPage::kDesignSize(712, 481);
const QStringList PreviewPage::kRoleCaptions{"Background", "Rectangle", "Text", "Border Rectangle"};
// The role list's captions on the gradient tab, by role index; the fourth gets an empty caption.
const QStringList PreviewPage::kGradientCaptions{"start colour", "middle colour", "end colour", ""};

namespace {

const QSize kPanelDesignSize(164, 481);
// Equals the panel's design width, so the panel's left edge lands at 712 - 164 = 548 on the page.
constexpr int kPanelWidth = 164;
constexpr Anchors kAnchorsLeftBottom = Anchors(Anchor::Left) | Anchor::Bottom;

// A label sized to its text keeps a pixel below it: on a screen scaled by a fraction the
// letters come out a part of a pixel taller than at 1:1. They stand at its top as before.
QLabel* labelAt(QWidget* parent, AnchorLayout* anchors, const QString& text, const QRect& rect,
                Anchors sides) {
    auto* label = new QLabel(text, parent);
    QRect design = rect;
    // A zero or negative width asks for a label sized to its text; e.g. "RGB:" given QRect(12,
    // 428, 0, 0) is placed at 12, 428 with its own text size plus one pixel of height.
    if (design.width() <= 0) {
        label->adjustSize();
        design.setSize(label->size() + QSize(0, 1));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    anchors->add(label, design, sides);
    return label;
}

} // namespace

// Only stores the host; no control exists until ensureBuilt runs.
PreviewPage::PreviewPage(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {}

void PreviewPage::ensureBuilt() {
    if (m_built)
        return;
    // Set before building, so any call that reaches ensureBuilt again during the build returns at
    // once.
    m_built = true;
    // The panel comes first because createFrame uses what it makes: previewList for the gradient
    // sheet, fontButton for the tab order, and listPanel to raise.
    createPanel();
    createFrame();
    createListMenu();
    // The page may have its size already: no resize is coming to place the new controls.
    for (AnchorLayout* anchors : findChildren<AnchorLayout*>())
        anchors->apply();
    // The queue is emptied before its steps run; a step that calls whenBuilt now runs at once,
    // because m_built is already true.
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
    if (watched != sheetTabs)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel:
        // A wheel turn over the tabs is swallowed entirely.
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Returning true swallows right and middle presses; a left press passes on for the tab bar
        // to handle.
        return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// --- layout ---

void PreviewPage::createFrame() {
    auto* anchors = new AnchorLayout(this, kDesignSize);
    mockPageFrame = new RectShape(this);
    mockPageFrame->setClearBrush(true);
    mockPageFrame->setPenWidth(1);
    anchors->add(mockPageFrame, QRect(8, 10, 525, 458), kAnchorsAll);

    previewSheets = new QStackedWidget(this);
    // Made without a parent; adding it to the stack makes it the stack's child.
    viewerPage = new MockPage;
    gradientPage = new GradientSheet(m_host, previewList);
    previewSheets->addWidget(viewerPage);
    // The stack order fixes the indexes: 0 is the mock page and 1 the gradient, the same indexes
    // the tab bar uses in onSheetTabClicked.
    previewSheets->addWidget(gradientPage);
    anchors->add(previewSheets, QRect(15, 16, 511, 425), kAnchorsAll);
    // The page keeps the mock page's own pointers; onChooseFont works on sampleText through them.
    backgroundShape = viewerPage->backgroundShape;
    rectangleShape = viewerPage->rectangleShape;
    sampleText = viewerPage->sampleText;

    sheetTabs = new QTabBar(this);
    sheetTabs->setShape(QTabBar::RoundedSouth);
    keepFontSharp(sheetTabs, pixelFont("MS Sans Serif", 11));
    sheetTabs->setExpanding(false);
    sheetTabs->setDrawBase(false);
    sheetTabs->addTab("Page preview");
    sheetTabs->addTab("Linear Gradient");
    anchors->add(sheetTabs, QRect(9, 444, 523, 21),
                 Anchors(Anchor::Left) | Anchor::Right | Anchor::Bottom);
    // Every left click runs the switch: on the tab already shown, and on the bar beside the tabs
    // for the tab that is shown.
    sheetTabs->installEventFilter(this);
    connect(sheetTabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0) {
            // The flag keeps the currentChanged handler below from running the switch a second
            // time for the same click.
            m_tabSetByClick = true;
            sheetTabs->setCurrentIndex(index);
            m_tabSetByClick = false;
        }
        m_host.guarded([this] { onSheetTabClicked(); });
    });
    connect(sheetTabs, &QTabBar::currentChanged, this, [this] {
        // A tab change not made by a click, such as one by keyboard, still runs the switch.
        if (!m_tabSetByClick)
            m_host.guarded([this] { onSheetTabClicked(); });
    });
    // The tab set takes the focus by Tab only, as tab bars do (a click leaves the focus where it
    // was), between the panel's controls and the sheet it shows.
    sheetTabs->setFocusPolicy(Qt::TabFocus);
    // Needs fontButton, so createPanel must already have run.
    setTabOrder(fontButton, sheetTabs);
    contrastReadout = new ContrastReadout(this, sheetTabs);
    anchors->add(contrastReadout, QRect(226, 446, 300, 17),
                 Anchors(Anchor::Right) | Anchor::Bottom);
    // The frame's controls are made after the panel and would stack over it; raising keeps the
    // panel on top.
    listPanel->raise();
}

void PreviewPage::createPanel() {
    // This layout places the panel itself on the page; the second one below places the controls
    // inside the panel in panel coordinates.
    auto* pageAnchors = new AnchorLayout(this, kDesignSize);
    listPanel = new QWidget(this);
    listPanel->setFont(pixelFont("Tahoma", 11));
    // Top, right and bottom anchors keep the panel against the right edge at full height as the
    // page resizes.
    pageAnchors->add(listPanel, QRect(kDesignSize.width() - kPanelWidth, 0, kPanelWidth, 481),
                     kAnchorsTopRight | Anchor::Bottom);
    auto* anchors = new AnchorLayout(listPanel, kPanelDesignSize);

    listPanelEdge = new Bevel(Bevel::Shape::LeftLine, listPanel);
    anchors->add(listPanelEdge, QRect(0, 0, 9, 477), kAnchorsLeftTop | Anchor::Bottom);

    selectObjectsLabel =
        labelAt(listPanel, anchors, "Select object(s):", QRect(12, 5, 142, 16), kAnchorsLeftTop);
    selectObjectsLabel->setFont(pixelFont("Trebuchet MS", 12, true));

    roleList = new RoleCheckList(listPanel);
    roleList->setAccessibleName("Select object(s)");
    roleList->setItems(kRoleCaptions);
    anchors->add(roleList, QRect(12, 25, 106, 56), kAnchorsLeftTop);
    // A mouse click clears the role list's item index before recomputing, through onRolesChanged.
    connect(roleList, &RoleCheckList::clicked, this,
            [this] { m_host.guarded([this] { onRolesChanged(); }); });
    // A space-bar toggle recomputes at once as well.
    connect(roleList, &RoleCheckList::toggledByKey, this,
            [this] { m_host.guarded([this] { updateExample(); }); });

    visionButton = new VisionButton(listPanel);
    anchors->add(visionButton, QRect(120, 25, 32, 22), kAnchorsLeftTop);
    connect(visionButton, &VisionButton::visionChosen, this,
            [this] { m_host.guarded([this] { onVisionChosen(); }); });
    connect(visionButton, &VisionButton::paletteCheckRequested, this,
            [this] { m_host.guarded([this] { onCheckPalette(); }); });

    listMenuButton = new QToolButton(listPanel);
    listMenuButton->setAccessibleName("List menu");
    listMenuButton->setAccessibleDescription("Copy, delete, clear, open or save the preview list");
    listMenuButton->setIcon(menuArrowGlyph());
    listMenuButton->setIconSize(QSize(7, 7));
    anchors->add(listMenuButton, QRect(12, 81, 37, 18), kAnchorsLeftTop);
    connect(listMenuButton, &QToolButton::clicked, this,
            [this] { m_host.guarded([this] { onListMenuButton(); }); });

    saveListCheck = new QCheckBox("Save temp list", listPanel);
    saveListCheck->setChecked(true);
    anchors->add(saveListCheck, QRect(59, 81, 93, 17), kAnchorsLeftTop);

    previewList = new ColourListBox(listPanel);
    previewList->setAccessibleName("Preview list");
    previewList->setItemHeight(22);
    anchors->add(previewList, QRect(12, 103, 140, 294), kAnchorsLeftTop | Anchor::Bottom);
    // Every entry is painted by drawListEntry inside the host's guarded call.
    previewList->onDrawItem = [this](QPainter& p, int index, const QRect& rect,
                                     ColourListBox::ItemState state) {
        m_host.guarded([&] { drawListEntry(p, index, rect, state); });
    };
    // Not guarded: the name is returned straight from listEntryName.
    previewList->onItemName = [this](int index) { return listEntryName(index); };
    previewList->onDragOver = [this](QObject* source) {
        bool accepted = false;
        // accepted stays false unless acceptsListDrag runs and allows the source.
        m_host.guarded([&] { accepted = acceptsListDrag(source); });
        return accepted;
    };
    connect(previewList, &ColourListBox::clicked, this,
            [this] { m_host.guarded([this] { onListClick(); }); });
    connect(previewList, &ColourListBox::dragDropped, this,
            [this](const QPoint& pos) { m_host.guarded([&] { onListDrop(pos); }); });
    connect(previewList, &ColourListBox::keyDown, this,
            [this](int key, Qt::KeyboardModifiers, bool& handled) {
                m_host.guarded([&] { onListKeyDown(key, handled); });
            });

    entryDetailsBox = new RectShape(listPanel);
    entryDetailsBox->setBrushColour(Qt::white);
    // The outline takes the page palette's window-text colour as it is at build time.
    entryDetailsBox->setPenColour(palette().color(QPalette::WindowText));
    entryDetailsBox->setPenWidth(1);
    anchors->add(entryDetailsBox, QRect(12, 403, 140, 18), Anchor::Bottom);
    entryTextLabel =
        labelAt(listPanel, anchors, QString(), QRect(17, 405, 135, 13), kAnchorsLeftBottom);
    entryKindLabel =
        labelAt(listPanel, anchors, QString(), QRect(84, 405, 65, 13), kAnchorsLeftBottom);
    entryKindLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    entryRgbCaption = labelAt(listPanel, anchors, "RGB:", QRect(12, 428, 0, 0), kAnchorsLeftBottom);
    entryRgbField = new QLineEdit(listPanel);
    entryRgbField->setAccessibleName("RGB");
    entryRgbCaption->setBuddy(entryRgbField);
    entryRgbField->setReadOnly(true);
    entryRgbField->setFrame(false);
    // The field is read-only and frameless, with its base coloured like a button, so it reads as a
    // shown value rather than an input.
    QPalette edPalette = entryRgbField->palette();
    edPalette.setColor(QPalette::Base, edPalette.color(QPalette::Button));
    entryRgbField->setPalette(edPalette);
    anchors->add(entryRgbField, QRect(52, 425, 100, 21), kAnchorsLeftBottom);

    borderCaption =
        labelAt(listPanel, anchors, "Border (px):", QRect(12, 455, 0, 0), kAnchorsLeftBottom);
    borderWidthBox = new QComboBox(listPanel);
    borderCaption->setBuddy(borderWidthBox); // its label; a drop-down's name is its choice
    borderWidthBox->view()->setAccessibleName("Border (px)");
    borderWidthBox->addItems({"1", "2", "3", "4", "5"});
    // Index 1 is "2", so the border starts 2 px wide.
    borderWidthBox->setCurrentIndex(1);
    anchors->add(borderWidthBox, QRect(75, 452, 36, 21), kAnchorsLeftBottom);
    // activated fires only on a user's choice, so the setCurrentIndex above does not run the
    // handler.
    connect(borderWidthBox, &QComboBox::activated, this,
            [this] { m_host.guarded([this] { onBorderWidthChanged(); }); });

    fontButton = new QPushButton("Font", listPanel);
    fontButton->setAccessibleDescription("The font of the sample text");
    anchors->add(fontButton, QRect(117, 450, 35, 22), kAnchorsLeftBottom);
    connect(fontButton, &QPushButton::clicked, this,
            [this] { m_host.guarded([this] { onChooseFont(); }); });
}

void PreviewPage::createListMenu() {
    listMenu = new QMenu(this);
    // Makes a menu item, enabled or not, whose trigger calls a member handler inside the host's
    // guarded call.
    auto add = [this](const QString& caption, bool enabled, void (PreviewPage::*handler)()) {
        QAction* action = listMenu->addAction(caption);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this,
                [this, handler] { m_host.guarded([&] { (this->*handler)(); }); });
        return action;
    };
    // The window runs its Copy Colour(s) command from this item.
    copySelectedAction = listMenu->addAction("Copy Selected Colour(s)");
    // Starts disabled; setListCommandsEnabled turns it on together with Delete Selected after a
    // list click.
    copySelectedAction->setEnabled(false);
    // Delete starts disabled as well; Clear List, Open and Save as start enabled, and
    // setListCommandsEnabled leaves them alone.
    deleteSelectedAction = add("Delete Selected", false, &PreviewPage::onDeleteSelected);
    clearListAction = add("Clear List", true, &PreviewPage::onClearList);
    listMenuSeparator = listMenu->addSeparator();
    openListAction = add("Open", true, &PreviewPage::onOpenList);
    saveListAsAction = add("Save as", true, &PreviewPage::onSaveListAs);
}

// --- what the window asks ---

void PreviewPage::checkFirstRole() {
    roleList->setChecked(0, true);
}

void PreviewPage::makeListMultiSelecting() {
    previewList->setMultiSelect(true);
}

void PreviewPage::appendColour(const QString& entry) {
    previewList->append(entry);
}

void PreviewPage::appendColours(chromwick::TextList entries) {
    previewList->append(std::move(entries));
}

QStringList PreviewPage::entries() const {
    return previewList->entries();
}

int PreviewPage::currentEntryIndex() const {
    return previewList->currentIndex();
}

int PreviewPage::selectionCount() const {
    return previewList->selectionCount();
}

QString PreviewPage::entryAt(int index) const {
    return previewList->entry(index);
}

QString PreviewPage::multiSelectionText(const EntryText& textOf) const {
    // The copy separator comes from the host, so every copy of selected entries uses the same one.
    return multiSelectText(previewList->texts(), previewList->selectedFlags(),
                           m_host.copySeparator(), textOf);
}

// --- the mock page ---

void PreviewPage::updateExample() {
    ExampleInputs in;
    in.entries = previewList->firstEntries(kRoleCount); // the most the roles take
    for (int role = 0; role < kRoleCount; ++role) {
        in.checked[role] = roleList->checked(role);
        // Captions are read from the role list as it stands, so on the gradient tab they are the
        // gradient captions.
        in.captions[role] = roleList->caption(role);
    }
    in.borderIndex = borderWidthBox->currentIndex();
    in.textColour = viewerPage->textColour();
    const ExampleLook look = composeExample(in);
    // Compared before the overwrite, so the list's item names are refreshed only when the labels
    // actually differ.
    const bool labelsChanged = look.roleLabels != roleLabels;
    roleLabels = look.roleLabels;
    viewerPage->apply(look, m_vision);
    // The second argument tells the readout whether the mock page tab is the one shown.
    contrastReadout->showLook(look, sheetTabs->currentIndex() == 0, m_vision);
    // The gradient is regenerated only while its tab is shown.
    if (sheetTabs->currentIndex() == 1)
        renderGradient();
    // Repaints the list so its role labels and vision-filtered swatches match the new look.
    previewList->viewport()->update();
    // An open check follows the list; a panel that is hidden or never made is skipped.
    if (paletteCheckPanel && paletteCheckPanel->isVisible())
        paletteCheckPanel->showColours(listColours());
    if (labelsChanged)
        previewList->itemNamesChanged();
}

void PreviewPage::onRolesChanged() {
    roleList->setItemIndex(-1);
    updateExample();
}

void PreviewPage::onBorderWidthChanged() {
    updateExample();
}

// The font dialog's colour never reaches the sample text.
void PreviewPage::onChooseFont() {
    // The text colour is read before the dialog and written back after it, so only the font
    // changes; a cancelled dialog returns early and changes nothing.
    const QColor noted = sampleText->palette().color(QPalette::WindowText);
    const std::optional<QFont> font = m_host.askFont(sampleText->font());
    if (!font)
        return;
    sampleText->setFont(*font);
    QPalette palette = sampleText->palette();
    palette.setColor(QPalette::WindowText, noted);
    sampleText->setPalette(palette);
}

// --- the gradient sheet ---

void PreviewPage::onSheetTabClicked() {
    const int tab = sheetTabs->currentIndex();
    previewSheets->setCurrentIndex(tab);
    // Every switch starts from the mock page's state: role list enabled with its plain captions.
    selectObjectsLabel->setEnabled(true);
    roleList->setEnabled(true);
    for (int role = 0; role < kRoleCount; ++role)
        roleList->setCaption(role, kRoleCaptions[role]);
    if (tab == 1) {
        for (int role = 0; role < kRoleCount; ++role) {
            roleList->setCaption(role, kGradientCaptions[role]);
            // On the gradient tab every role but the border is checked and the list is disabled;
            // returning to the first tab restores the captions and enabled state but keeps these
            // marks.
            roleList->setChecked(role, role != RoleBorder);
        }
        selectObjectsLabel->setEnabled(false);
        roleList->setEnabled(false);
    }
    // updateExample rebuilds the role labels, regenerates the gradient on the gradient tab and
    // repaints the list.
    updateExample();
}

void PreviewPage::renderGradient() {
    gradientPage->renderGradient();
}

// --- vision ---

void PreviewPage::onVisionChosen() {
    // The new filter is kept for the mock page, the list swatches and the readout, and is also
    // handed to the gradient sheet.
    m_vision = chromwick::VisionFilter(visionButton->vision());
    gradientPage->setVision(m_vision);
    // Recomputes the mock page and the readout, and the gradient on the gradient tab; repaints
    // the list.
    updateExample();
}

void PreviewPage::onCheckPalette() {
    // Created on the first request with the page as parent, then reused.
    if (!paletteCheckPanel)
        paletteCheckPanel = new PaletteCheckPanel(this);
    paletteCheckPanel->showColours(listColours());
    // show, raise and activateWindow together bring an already open panel back to the front.
    paletteCheckPanel->show();
    paletteCheckPanel->raise();
    paletteCheckPanel->activateWindow();
}

std::vector<chromwick::ColorValue> PreviewPage::listColours() const {
    // One colour per entry in list order; repeats are kept here, and the panel counts them once.
    std::vector<chromwick::ColorValue> colours;
    for (const QString& entry : previewList->entries())
        colours.push_back(chromwick::colourFromWebCode(entry));
    return colours;
}
