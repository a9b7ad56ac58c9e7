/*
 * Builds and runs the main window. It holds a tab control with the three pages and a hidden,
 * disabled fourth tab that stands for no page. It also has a context menu whose commands carry
 * window-wide shortcuts, and a timer that ends the title flash. Handlers run inside guarded, and
 * message boxes and file, font and colour dialogs go through a UiSeam: one handed in, or the
 * window's own QtUiSeam. The Preview page is built late, so everything aimed at it waits on
 * whenBuilt. An application-wide event filter lets window shortcuts beat the controls' own keys.
 */
#include "app/frame/mainwindow.h"

#include "app/controls/anchors.h"
#include "app/controls/controlaccessibility.h"
#include "app/controls/fonts.h"
#include "app/controls/hintstyle.h"
#include "app/controls/stringgrid.h"
#include "app/frame/settingslocation.h"
#include "app/frame/uiseam.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/othercolours/screenpicker.h"
#include "app/pages/preview/previewpage.h"
#include "app/pages/safecolours/safecolourspage.h"

#include "appversion.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QVBoxLayout>
#include <utility>

// Points at the live window; the constructor sets it and the destructor clears it.
MainWindow* theMainWindow = nullptr;

namespace {

// Screen readers see the window as a window, not as a pane inside one.
QAccessibleInterface* mainWindowInterface(const QString& className, QObject* object) {
    // Any other class gets nullptr, which leaves it to Qt's other factories.
    if (className == QLatin1String("MainWindow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

MainWindow::MainWindow(UiSeam* seam, QWidget* parent) : QWidget(parent) {
    // The hint pause lives in the application style; set it before any control exists, since
    // changing the style later re-polishes the controls and loses their colours.
    installHintPause(100);
    // Before any control exists: Qt keeps the first accessibility interface it makes for one.
    installControlAccessibility();
    QAccessible::installFactory(mainWindowInterface); // once: Qt keeps a factory only once
    // m_seam is set before the pages, the menu and onCreate are made or run.
    setSeam(seam);
    theMainWindow = this;
    // fileDialogFolder starts from this folder.
    programFolder = QCoreApplication::applicationDirPath();
    setFont(pixelFont("Trebuchet MS", 13));
    setBackgroundRole(QPalette::Button);
    // The minimum starts equal to the initial size; fitOuterSize later lowers both to allow for
    // the window frame.
    resize(kOuterWidth, kOuterHeight);
    setMinimumSize(kOuterWidth, kOuterHeight);
    createFrame();
    createPopupMenu();
    titleFlashTimer = new QTimer(this);
    // The flash ends one second after the timer starts.
    titleFlashTimer->setInterval(1000);
    connect(titleFlashTimer, &QTimer::timeout, this,
            [this] { guarded([this] { endTitleFlash(); }); });
    // Watching qApp means the filter sees events for every object, not only this window's; the
    // destructor removes it.
    qApp->installEventFilter(this);
    // Runs last, once the frame, menu and timer exist.
    onCreate();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    // Cleared only if it still points here, so it never drops a different window.
    if (theMainWindow == this)
        theMainWindow = nullptr;
}

void MainWindow::setSeam(UiSeam* seam) {
    // A seam handed in is used but not owned.
    if (seam) {
        m_seam = seam;
        return;
    }
    // With no seam, the window owns a QtUiSeam, made once and reused on later calls.
    if (!m_ownSeam)
        m_ownSeam = std::make_unique<QtUiSeam>();
    m_seam = m_ownSeam.get();
}

void MainWindow::createFrame() {
    framePanel = new QWidget(this);
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(framePanel);
    auto* panelLayout = new QVBoxLayout(framePanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    pageTabs = new QTabWidget(framePanel);
    pageTabs->setAccessibleName("Pages");
    pageTabs->setTabPosition(QTabWidget::East);
    pageTabs->setFont(pixelFont("Tahoma", 11));
    pageTabs->tabBar()->setExpanding(false);
    panelLayout->addWidget(pageTabs);

    // Each page gets the window both as its host and as its parent.
    safeColoursTab = new SafeColoursPage(*this, this);
    previewTab = new PreviewPage(*this, this);
    otherColoursTab = new OtherColoursPage(*this, this);
    connectFrameCommandsOfPages();
    for (QWidget* page : {static_cast<QWidget*>(safeColoursTab), static_cast<QWidget*>(previewTab),
                          static_cast<QWidget*>(otherColoursTab)}) {
        page->setAutoFillBackground(true); // pages show button face, like the window
        page->setBackgroundRole(QPalette::Button);
    }
    pageTabs->addTab(safeColoursTab, "Safe Colours (216)");
    pageTabs->addTab(previewTab, "Preview");
    pageTabs->addTab(otherColoursTab, "Other Colours");
    // Each page's accessible name copies its tab caption, such as "Preview".
    for (int page = 0; page < kPageCount; ++page)
        pageTabs->widget(page)->setAccessibleName(pageTabs->tabText(page));
    // setActivePageByCode shows this tab for an index outside 0 to kPageCount - 1, so no real page
    // looks active.
    m_noPage = new QWidget;
    pageTabs->addTab(m_noPage, QString());
    pageTabs->tabBar()->setAccessibleTabName(kPageCount, "No page"); // hidden, yet listed
    pageTabs->setTabVisible(kPageCount, false);
    pageTabs->setTabEnabled(kPageCount, false); // keyboard page moves skip it
    // Starts on Other Colours, index 2.
    pageTabs->setCurrentIndex(2);
    connect(pageTabs, &QTabWidget::currentChanged, this, [this] {
        // Page changes made by code skip onPageChanged.
        if (!m_settingPageByCode)
            guarded([this] { onPageChanged(); });
    });
}

// Controls on the pages that run the window's own handlers.
void MainWindow::connectFrameCommandsOfPages() {
    // Setting the box by code runs its handler too.
    connect(safeColoursTab->copyOnDoubleClickCheck, &QCheckBox::toggled, this,
            [this] { guarded([this] { onCopyOnDoubleClickToggled(); }); });
    // copySelectedAction exists only after the page's build, so the connection waits for that
    // build.
    previewTab->whenBuilt([this] {
        connect(previewTab->copySelectedAction, &QAction::triggered, this,
                [this] { guarded([this] { onCopyColours(); }); });
    });
}

QAction* MainWindow::addMenuCommand(const QString& caption, const QKeySequence& shortcut,
                                    void (MainWindow::*handler)()) {
    // The handler is a pointer to a member, so one helper serves every menu command.
    auto* action = new QAction(caption, this);
    action->setShortcut(shortcut);
    // WindowShortcut keeps the key inside this window, not in dialogs it opens.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this,
            [this, handler] { guarded([&] { (this->*handler)(); }); });
    contextMenu->addAction(action);
    addAction(action); // shortcuts work anywhere in the window
    return action;
}

void MainWindow::createPopupMenu() {
    contextMenu = new QMenu(this);
    copyColoursAction = addMenuCommand("Copy Colour(s)", QKeySequence(Qt::CTRL | Qt::Key_C),
                                       &MainWindow::onCopyColours);
    copyAsMenu = contextMenu->addMenu("Copy as");
    // Captions: Hex becomes "hex", DisplayP3 becomes "color(display-p3)", and any other form
    // becomes its name followed by "()".
    for (chromwick::CssForm form : chromwick::kCssForms) {
        const QString name = chromwick::cssFormName(form);
        const QString caption = form == chromwick::CssForm::Hex ? QStringLiteral("hex")
                                : form == chromwick::CssForm::DisplayP3
                                    ? QStringLiteral("color(display-p3)")
                                    : name + QStringLiteral("()");
        QAction* action = copyAsMenu->addAction(caption);
        // The object name "copyAs-" plus the form's name lets each action be found by name.
        action->setObjectName(QStringLiteral("copyAs-") + name);
        connect(action, &QAction::triggered, this,
                [this, form] { guarded([this, form] { onCopyColoursAs(form); }); });
    }
    copyGradientCssAction = contextMenu->addAction("Copy Gradient as CSS");
    connect(copyGradientCssAction, &QAction::triggered, this,
            [this] { guarded([this] { onCopyGradientCss(false); }); });
    copyGradientOklabAction = contextMenu->addAction("Copy Gradient as CSS in OKLab");
    connect(copyGradientOklabAction, &QAction::triggered, this,
            [this] { guarded([this] { onCopyGradientCss(true); }); });
    // The gradient commands are refreshed each time the menu opens, and once now for their first
    // state.
    connect(contextMenu, &QMenu::aboutToShow, this,
            [this] { guarded([this] { updateGradientCommands(); }); });
    updateGradientCommands();
    // An empty key sequence means no shortcut, and eventFilter skips actions without one.
    getColourFromScreenAction = addMenuCommand("Get Colour form Screen", QKeySequence(),
                                               &MainWindow::onGetColourFromScreen);
    menuSeparator = contextMenu->addSeparator();
    switchTabAction =
        addMenuCommand("Switch Tab", QKeySequence(Qt::Key_F12), &MainWindow::onSwitchTab);
    aboutAction = addMenuCommand("About", QKeySequence(Qt::Key_F1), &MainWindow::onAbout);
    quitAction = addMenuCommand("Quit", QKeySequence(), &MainWindow::onQuit);
}

QString MainWindow::fileDialogFolder() const {
    // The dialog folder is chosen from the program folder, whether files are kept beside the
    // program, and the user's documents folder.
    return dialogFolderFor(programFolder, keepsFilesBesideProgram(programFolder),
                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    contextMenu->exec(event->globalPos());
}

// Window shortcuts win over a text field's own keys (Ctrl+C in an edit copies the colour).
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // ShortcutOverride arrives before the key press. Accepting it gives the key to the focused
    // widget as an ordinary press; ignoring it lets a shortcut fire.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Esc in an open drop-down list closes the list, not the program.
        if (key->key() == Qt::Key_Escape && QApplication::activePopupWidget()) {
            event->accept();
            return true;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only widgets inside this window count; dialogs and other top-level windows keep their
        // own keys.
        if (widget && widget->window() == this) {
            if (key->key() == Qt::Key_Escape && previewTab->isBuilt() &&
                previewTab->previewList->isDragging()) {
                previewTab->previewList->cancelDrag(); // Esc ends the drag, not the program
                event->accept();
                return true;
            }
            const QKeySequence pressed(key->keyCombination());
            for (QAction* action : contextMenu->actions()) {
                // A matching menu shortcut wins even in a text field: Ctrl+C copies the colour
                // instead of the selected text.
                if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                    event->ignore();
                    return true; // leave it to the shortcut
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::centreOnScreen() {
    // Falls back to the primary screen; with no screen at all the window stays where it is and
    // m_centred stays unset.
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Integer halves of the free space, as a centred window is placed: (1024 - 750) div 2 = 137.
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - kOuterWidth) / 2,
         area.top() + (area.height() - kOuterHeight) / 2);
    m_centred = true;
}

// The window manager's frame is known only once the window is mapped: make the outer size,
// frame included, 750 × 525 and keep that as the minimum.
void MainWindow::fitOuterSize() {
    // Marked done first, so the fitting is tried only once, even when the frame is not known yet.
    m_outerSizeFitted = true;
    const QSize frameExtra = frameGeometry().size() - size();
    // isEmpty is true when either extra is 0 or less; then nothing changes.
    if (frameExtra.isEmpty())
        return;
    // With a frame of 2 × 30 pixels, the client size becomes 748 × 495.
    const QSize client(kOuterWidth - frameExtra.width(), kOuterHeight - frameExtra.height());
    setMinimumSize(client);
    // The window is resized only when it is below the new client size or still at its initial 750
    // × 525. A larger size the user chose stays.
    if (width() < client.width() || height() < client.height() ||
        size() == QSize(kOuterWidth, kOuterHeight))
        resize(client);
}

// --- Pages ---

int MainWindow::activePageIndex() const {
    const int index = pageTabs->currentIndex();
    // The hidden no-page tab, or no tab at all, gives -1.
    return index >= 0 && index < kPageCount ? index : -1;
}

void MainWindow::setActivePageByCode(int index) {
    // The flag is held around the change so the currentChanged handler skips onPageChanged.
    m_settingPageByCode = true;
    pageTabs->setCurrentIndex(index >= 0 && index < kPageCount ? index : kPageCount);
    m_settingPageByCode = false;
}

void MainWindow::onPageChanged() {
    updateExample();
}

// Ctrl+PageDown and Ctrl+PageUp, left by the controls, turn the pages as Ctrl+Tab and
// Ctrl+Shift+Tab do while the focus is inside the page control.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Only Ctrl with PageDown or PageUp, with the focus inside the tab control, turns a page.
    // Every other key goes to QWidget.
    const bool pageKey = event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp;
    QWidget* focused = QApplication::focusWidget();
    if (!pageKey || event->modifiers() != Qt::ControlModifier || !focused ||
        !pageTabs->isAncestorOf(focused)) {
        QWidget::keyPressEvent(event);
        return;
    }
    turnPage(event->key() == Qt::Key_PageDown ? 1 : -1);
}

void MainWindow::onSwitchTab() {
    turnPage(1);
}

// The next (1) or previous (-1) page, round the end; from no page, the first or the last.
void MainWindow::turnPage(int step) {
    const int current = activePageIndex();
    // With kPageCount at 3: from 0 with step -1, (0 - 1 + 3) % 3 = 2; from 2 with step 1, 0. From
    // no page (-1), step 1 gives 0 and step -1 gives 2.
    const int next =
        current < 0 ? (step > 0 ? 0 : kPageCount - 1) : (current + step + kPageCount) % kPageCount;
    pageTabs->setCurrentIndex(next); // a user's change: runs onPageChanged
}

// A page not built yet recomputes once, right after its build.
void MainWindow::updateExample() {
    if (!previewTab->isBuilt()) {
        // std::exchange returns the old flag, so only the first call before the build queues a
        // step. The step clears the flag and calls again, now on a built page.
        if (!std::exchange(m_exampleDueAtBuild, true))
            previewTab->whenBuilt([this] {
                m_exampleDueAtBuild = false;
                updateExample();
            });
        return;
    }
    previewTab->updateExample();
    // Emitted only after a real update, never for a deferred one.
    emit exampleUpdated();
}

void MainWindow::appendToPreview(const QString& entry) {
    // The entry is copied into the step and waits for the build.
    previewTab->whenBuilt([this, entry] { previewTab->appendColour(entry); });
}

PreviewPage* MainWindow::previewPage() {
    // Callers of previewPage always get a built page; the build happens here if it has not yet.
    previewTab->ensureBuilt();
    return previewTab;
}

void MainWindow::onGetColourFromScreen() {
    otherColoursTab->onGetColourFromScreen();
}

void MainWindow::onAbout() {
    const QString notice = QString("%1 %2: web-safe colours, previews, gradients and a screen "
                                   "colour picker.")
                               .arg(kApplicationName, kApplicationVersion);
    // \r\n pairs put blank lines around the notice.
    showInformation("\r\n" + notice + "\r\n\r\nProgram for web-developers.");
}

void MainWindow::onQuit() {
    close();
}

// --- Boxes ---

void MainWindow::showPlainMessage(const QString& text) {
    // Every box and dialog below goes through m_seam, so the seam decides how each is shown and
    // what it answers.
    m_seam->messageBox(this, UiSeam::BoxKind::Plain, kApplicationTitle, text);
}

void MainWindow::showInformation(const QString& text) {
    m_seam->messageBox(this, UiSeam::BoxKind::Information, "Information", text);
}

void MainWindow::showStandardError(const QString& message) {
    m_seam->messageBox(this, UiSeam::BoxKind::Error, kApplicationTitle, message);
}

bool MainWindow::showStandardErrorWithAction(const QString& message, const QString& action) {
    // Returns the seam's answer for the box with the extra action button.
    return m_seam->messageBoxWithAction(this, UiSeam::BoxKind::Error, kApplicationTitle, message,
                                        action);
}

QString MainWindow::askOpenFileName(const QString& folder, const QString& filter,
                                    QString* chosenFilter) {
    return m_seam->openFileName(this, folder, filter, chosenFilter);
}

QString MainWindow::askSaveFileName(const QString& folder, const QString& filter,
                                    const QString& defaultSuffix, QString* chosenFilter) {
    return m_seam->saveFileName(this, folder, filter, defaultSuffix, chosenFilter);
}

std::optional<QFont> MainWindow::askFont(const QFont& initial) {
    return m_seam->chooseFont(this, initial);
}

std::optional<QColor> MainWindow::askColour(const QColor& initial) {
    return m_seam->chooseColour(this, initial);
}
