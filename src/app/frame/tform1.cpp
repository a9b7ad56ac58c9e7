#include "app/frame/tform1.h"

#include "app/controls/anchors.h"
#include "app/controls/fonts.h"
#include "app/controls/hintstyle.h"
#include "app/controls/stringgrid.h"
#include "app/frame/formsettings.h"
#include "app/frame/settingslocation.h"
#include "app/frame/uiseam.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/othercolours/screenpicker.h"
#include "app/pages/preview/previewpage.h"
#include "app/pages/safecolours/safecolourspage.h"

#include "appversion.h"
#include "store/fileaccess.h"
#include "store/linetext.h"
#include "store/settingsfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTabBar>
#include <QVBoxLayout>
#include <stdexcept>
#include <utility>

TForm1* Form1 = nullptr;

TForm1::TForm1(UiSeam* seam, QWidget* parent) : QWidget(parent) {
    // The hint pause lives in the application style; set it before any control exists, since
    // changing the style later re-polishes the controls and loses their colours.
    installHintPause(100);
    setSeam(seam);
    Form1 = this;
    programFolder = QCoreApplication::applicationDirPath();
    setFont(pixelFont("Trebuchet MS", 13));
    setBackgroundRole(QPalette::Button);
    resize(kOuterWidth, kOuterHeight);
    setMinimumSize(kOuterWidth, kOuterHeight);
    createFrame();
    createPopupMenu();
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    qApp->installEventFilter(this);
    FormCreate();
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::setSeam(UiSeam* seam) {
    if (seam) {
        m_seam = seam;
        return;
    }
    if (!m_ownSeam)
        m_ownSeam = std::make_unique<QtUiSeam>();
    m_seam = m_ownSeam.get();
}

void TForm1::createFrame() {
    Panel2 = new QWidget(this);
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(Panel2);
    auto* panelLayout = new QVBoxLayout(Panel2);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    PageControl1 = new QTabWidget(Panel2);
    PageControl1->setTabPosition(QTabWidget::East);
    PageControl1->setFont(pixelFont("Tahoma", 11));
    PageControl1->tabBar()->setExpanding(false);
    panelLayout->addWidget(PageControl1);

    TabSheet1 = new SafeColoursPage(*this, this);
    TabSheet2 = new PreviewPage(*this, this);
    TabSheet3 = new OtherColoursPage(*this, this);
    connectFrameCommandsOfPages();
    for (QWidget* page : {static_cast<QWidget*>(TabSheet1), static_cast<QWidget*>(TabSheet2),
                          static_cast<QWidget*>(TabSheet3)}) {
        page->setAutoFillBackground(true); // pages show button face, like the window
        page->setBackgroundRole(QPalette::Button);
    }
    PageControl1->addTab(TabSheet1, "Safe Colours (216)");
    PageControl1->addTab(TabSheet2, "Preview");
    PageControl1->addTab(TabSheet3, "Other Colours");
    m_noPage = new QWidget;
    PageControl1->addTab(m_noPage, QString());
    PageControl1->setTabVisible(kPageCount, false);
    PageControl1->setTabEnabled(kPageCount, false); // keyboard page moves skip it
    PageControl1->setCurrentIndex(2);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!m_settingPageByCode)
            guarded([this] { PageControl1Change(); });
    });
}

// Controls on the pages that run the window's own handlers.
void TForm1::connectFrameCommandsOfPages() {
    // Setting the box by code runs its handler too.
    connect(TabSheet1->CheckBox1, &QCheckBox::toggled, this,
            [this] { guarded([this] { CheckBox1Click(); }); });
    TabSheet2->whenBuilt([this] {
        connect(TabSheet2->CopySelectedColours1, &QAction::triggered, this,
                [this] { guarded([this] { Copycolour1Click(); }); });
    });
}

QAction* TForm1::addMenuCommand(const QString& caption, const QKeySequence& shortcut,
                                void (TForm1::*handler)()) {
    auto* action = new QAction(caption, this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this,
            [this, handler] { guarded([&] { (this->*handler)(); }); });
    PopupMenu1->addAction(action);
    addAction(action); // shortcuts work anywhere in the window
    return action;
}

void TForm1::createPopupMenu() {
    PopupMenu1 = new QMenu(this);
    Copycolour1 = addMenuCommand("Copy Colour(s)", QKeySequence(Qt::CTRL | Qt::Key_C),
                                 &TForm1::Copycolour1Click);
    GetColourScreen1 =
        addMenuCommand("Get Colour form Screen", QKeySequence(), &TForm1::GetColourScreen1Click);
    N1 = PopupMenu1->addSeparator();
    NextTab1 = addMenuCommand("Switch Tab", QKeySequence(Qt::Key_F12), &TForm1::NextTab1Click);
    about1 = addMenuCommand("About", QKeySequence(Qt::Key_F1), &TForm1::about1Click);
    Quit1 = addMenuCommand("Quit", QKeySequence(), &TForm1::Quit1Click);
}

void TForm1::FormCreate() {
    setWindowTitle(kApplicationTitle);
    Quit1->setShortcut(QKeySequence(Qt::Key_Escape));
    GetColourScreen1->setShortcut(QKeySequence(Qt::Key_F11));
    TabSheet2->whenBuilt([this] {
        TabSheet2->checkFirstRole();
        TabSheet2->makeListMultiSelecting();
    });
    listSeparator = " ";
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // restoring from the task bar is no new show
    if (!m_centred)
        centreOnScreen();
    guarded([this] { FormShow(); });
    if (!m_outerSizeFitted)
        QTimer::singleShot(0, this, [this] { guarded([this] { fitOuterSize(); }); });
    if (m_captureAtFirstShow >= 0) // after the show: the capture hides the window again
        QTimer::singleShot(0, this, [this] { guarded([this] { runCaptureOfCommandLine(); }); });
}

void TForm1::runCaptureOfCommandLine() {
    const int monitor = std::exchange(m_captureAtFirstShow, -1);
    if (monitor < 0)
        return;
    ScreenPicker* picker = TabSheet3->picker;
    if (monitor == 1)
        picker->Monitor2Click();
    else
        picker->Monitor1Click();
    GetColourScreen1Click();
}

void TForm1::FormShow() {
    layoutAllPages();
    TabSheet3->applyMonitorRule();
    TabSheet1->applyColumnWidthRule();
    savedTitle = kApplicationTitle;
    TabSheet1->fillGrid();
    settingsFilePath =
        QDir(settingsFolderFor(programFolder, keepsFilesBesideProgram(programFolder),
                               QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)))
            .filePath(chromwick::kSettingsFileName);
    if (Tag == 0) {
        TabSheet3->applyFirstShowValues();
        readSettingsAtFirstShow();
    }
    TabSheet3->installPickerCursor();
    Tag = 1;
}

// An error here ends the show's steps: the standard error box names it, the picker cursor is
// not installed and the next show tries again.
void TForm1::readSettingsAtFirstShow() {
    // A folder of that name is no settings file.
    const QFileInfo file(settingsFilePath);
    if (!file.exists() || file.isDir())
        return;
    try {
        chromwick::TextList lines =
            chromwick::readLineTexts(chromwick::readFileBytes(settingsFilePath));
        FormSettingsTarget target(*TabSheet1, *TabSheet2, *this, savedTitle);
        chromwick::applySettingsLines(std::move(lines), target);
        m_settingsReadFailed = false;
    } catch (...) {
        m_settingsReadFailed = true;
        throw;
    }
    UpdateExample();
    Tag = 1;
}

// Write errors are dropped silently: closing never fails. A failed free-space query of the
// current folder's file system skips the write, and so does a backup that could not be made.
void TForm1::writeSettingsAtClose() {
    const QStorageInfo storage(QDir::currentPath());
    if (!storage.isValid() || !storage.isReady())
        return;
    const QByteArray bytes = settingsFileOfPages(*TabSheet1, *previewPage(), activePageIndex());
    try {
        QDir().mkpath(QFileInfo(settingsFilePath).absolutePath());
        keepUnreadableSettingsFile();
        chromwick::writeFileAtomically(settingsFilePath, bytes);
    } catch (const std::exception&) {
    }
}

// A file that could not be read still holds the user's list: keep it once, before it is
// first overwritten. Without the backup the file is not overwritten: this throws, and the older
// backup, if any, stays as it was.
void TForm1::keepUnreadableSettingsFile() {
    if (!m_settingsReadFailed || m_settingsBackupKept || !QFileInfo::exists(settingsFilePath))
        return;
    chromwick::writeFileAtomically(settingsFilePath + ".bak",
                                   chromwick::readFileBytes(settingsFilePath));
    m_settingsBackupKept = true;
}

chromwick::Settings settingsOfForm(TForm1& form) {
    return settingsOfPages(*form.TabSheet1, *form.previewPage(), form.activePageIndex());
}

QString TForm1::fileDialogFolder() const {
    return dialogFolderFor(programFolder, keepsFilesBesideProgram(programFolder),
                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    guarded([this] { FormResize(); });
}

void TForm1::FormResize() {
    layoutAllPages();
    TabSheet3->applyStripColumnWidths();
    TabSheet1->applyColumnWidthRule();
}

// Qt sizes only the page on show; every page keeps the size of the page control's client area,
// as the size rules of the pages expect.
void TForm1::layoutAllPages() {
    const QRect area = PageControl1->currentWidget()->geometry();
    for (int i = 0; i < PageControl1->count(); ++i) {
        QWidget* page = PageControl1->widget(i);
        if (page->geometry() != area)
            page->setGeometry(area);
        for (AnchorLayout* anchors : page->findChildren<AnchorLayout*>())
            anchors->apply();
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    guarded([this] { FormCloseQuery(); });
    event->accept();
}

bool TForm1::FormCloseQuery() {
    writeSettingsAtClose();
    return true;
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu1->exec(event->globalPos());
}

// Window shortcuts win over a text field's own keys (Ctrl+C in an edit copies the colour).
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Esc in an open drop-down list closes the list, not the program.
        if (key->key() == Qt::Key_Escape && QApplication::activePopupWidget()) {
            event->accept();
            return true;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            if (key->key() == Qt::Key_Escape && TabSheet2->isBuilt() &&
                TabSheet2->ColorBox1->isDragging()) {
                TabSheet2->ColorBox1->cancelDrag(); // Esc ends the drag, not the program
                event->accept();
                return true;
            }
            const QKeySequence pressed(key->keyCombination());
            for (QAction* action : PopupMenu1->actions()) {
                if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                    event->ignore();
                    return true; // leave it to the shortcut
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::centreOnScreen() {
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
void TForm1::fitOuterSize() {
    m_outerSizeFitted = true;
    const QSize frameExtra = frameGeometry().size() - size();
    if (frameExtra.isEmpty())
        return;
    const QSize client(kOuterWidth - frameExtra.width(), kOuterHeight - frameExtra.height());
    setMinimumSize(client);
    if (width() < client.width() || height() < client.height() ||
        size() == QSize(kOuterWidth, kOuterHeight))
        resize(client);
}

// --- Copy Colour(s) and the title flash ---

void TForm1::Copycolour1Click() {
    if (activePageIndex() == 2)
        copyFromOtherColoursPage();
    if (focusedEdRSelection() > 2)
        CopyStringColour(TabSheet2->EdR->text());
    switch (activePageIndex()) {
    case 0:
        copyFromSafePage();
        break;
    case 1:
        copyFromPreviewPage();
        break;
    default:
        break;
    }
}

namespace {

// The code field may hold a code typed with its "#": copy one "#", never two.
QString withHash(const QString& code) {
    return code.startsWith('#') ? code : "#" + code;
}

} // namespace

// A selection of exactly two characters in the RGB field copies nothing.
void TForm1::copyFromOtherColoursPage() {
    const int selection = TabSheet3->edRGBcheck->selectedText().length();
    if (selection < 2)
        CopyStringColour(withHash(TabSheet3->edWebColorcheck->text()));
    else if (selection > 2)
        CopyStringColour(TabSheet3->edRGBcheck->text());
}

void TForm1::copyFromSafePage() {
    const QString code = TabSheet1->currentCode();
    if (TabSheet1->chbAddToPreview->isChecked())
        appendToPreview(code);
    CopyStringColour("#" + code);
}

// Characters selected in the preview's RGB field while it has the focus; -1 without focus.
int TForm1::focusedEdRSelection() const {
    if (!TabSheet2->isBuilt())
        return -1;
    const QLineEdit* edR = TabSheet2->EdR;
    return edR->hasFocus() ? int(edR->selectedText().length()) : -1;
}

void TForm1::copyFromPreviewPage() {
    if (focusedEdRSelection() >= 2)
        return;
    const PreviewPage& page = *previewPage();
    if (!page.CopySelectedColours1->isEnabled()) {
        showPlainMessage("Please, select colour from list!");
        return;
    }
    const int current = page.currentEntryIndex();
    if (current < 0)
        return;
    if (page.selectionCount() > 1)
        CopyStringColour(page.GetMultiSelectList());
    else
        CopyStringColour("#" + page.entryAt(current));
}

void TForm1::CopyStringColour(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw std::runtime_error("Cannot open clipboard");
    clipboard->setText(text);
    setWindowTitle(QString(kApplicationTitle) + " [copy colour : " + text + "]");
    setTimer1Enabled(true);
}

void TForm1::setTimer1Enabled(bool enabled) {
    if (!enabled)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

void TForm1::Timer1Timer() {
    setWindowTitle(savedTitle);
    setTimer1Enabled(false);
}

void TForm1::CheckBox1Click() {
    savedTitle = kApplicationTitle;
    if (TabSheet1->CheckBox1->isChecked())
        TabSheet1->chbAddToPreview->setChecked(true);
    setWindowTitle(savedTitle);
}

// --- Pages ---

int TForm1::activePageIndex() const {
    const int index = PageControl1->currentIndex();
    return index >= 0 && index < kPageCount ? index : -1;
}

void TForm1::setActivePageByCode(int index) {
    m_settingPageByCode = true;
    PageControl1->setCurrentIndex(index >= 0 && index < kPageCount ? index : kPageCount);
    m_settingPageByCode = false;
}

void TForm1::PageControl1Change() {
    UpdateExample();
}

// Ctrl+PageDown and Ctrl+PageUp, left by the controls, turn the pages as Ctrl+Tab and
// Ctrl+Shift+Tab do while the focus is inside the page control.
void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool pageKey = event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp;
    QWidget* focused = QApplication::focusWidget();
    if (!pageKey || event->modifiers() != Qt::ControlModifier || !focused ||
        !PageControl1->isAncestorOf(focused)) {
        QWidget::keyPressEvent(event);
        return;
    }
    turnPage(event->key() == Qt::Key_PageDown ? 1 : -1);
}

void TForm1::NextTab1Click() {
    turnPage(1);
}

// The next (1) or previous (-1) page, round the end; from no page, the first or the last.
void TForm1::turnPage(int step) {
    const int current = activePageIndex();
    const int next =
        current < 0 ? (step > 0 ? 0 : kPageCount - 1) : (current + step + kPageCount) % kPageCount;
    PageControl1->setCurrentIndex(next); // a user's change: runs PageControl1Change
}

// A page not built yet recomputes once, right after its build.
void TForm1::UpdateExample() {
    if (!TabSheet2->isBuilt()) {
        if (!std::exchange(m_exampleDueAtBuild, true))
            TabSheet2->whenBuilt([this] {
                m_exampleDueAtBuild = false;
                UpdateExample();
            });
        return;
    }
    TabSheet2->UpdateExample();
    emit exampleUpdated();
}

void TForm1::appendToPreview(const QString& entry) {
    TabSheet2->whenBuilt([this, entry] { TabSheet2->appendColour(entry); });
}

PreviewPage* TForm1::previewPage() {
    TabSheet2->ensureBuilt();
    return TabSheet2;
}

void TForm1::GetColourScreen1Click() {
    TabSheet3->GetColourScreen1Click();
}

void TForm1::about1Click() {
    const QString notice = QString("%1 %2: web-safe colours, previews, gradients and a screen "
                                   "colour picker.")
                               .arg(kApplicationName, kApplicationVersion);
    showInformation("\r\n" + notice + "\r\n\r\nProgram for web-developers.");
}

void TForm1::Quit1Click() {
    close();
}

// --- Boxes ---

void TForm1::showPlainMessage(const QString& text) {
    m_seam->messageBox(this, UiSeam::BoxKind::Plain, kApplicationTitle, text);
}

void TForm1::showInformation(const QString& text) {
    m_seam->messageBox(this, UiSeam::BoxKind::Information, "Information", text);
}

void TForm1::showStandardError(const QString& message) {
    m_seam->messageBox(this, UiSeam::BoxKind::Error, kApplicationTitle, message);
}

QString TForm1::askOpenFileName(const QString& folder, const QString& filter,
                                QString* chosenFilter) {
    return m_seam->openFileName(this, folder, filter, chosenFilter);
}

QString TForm1::askSaveFileName(const QString& folder, const QString& filter,
                                const QString& defaultSuffix, QString* chosenFilter) {
    return m_seam->saveFileName(this, folder, filter, defaultSuffix, chosenFilter);
}

std::optional<QFont> TForm1::askFont(const QFont& initial) {
    return m_seam->chooseFont(this, initial);
}

std::optional<QColor> TForm1::askColour(const QColor& initial) {
    return m_seam->chooseColour(this, initial);
}
