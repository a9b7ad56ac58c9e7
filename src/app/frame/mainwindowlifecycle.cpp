// The main window's life cycle: creation, every show (the first one reads the settings file),
// resizes, and the close that writes the settings file.
#include "app/frame/mainwindow.h"

#include "app/controls/anchors.h"
#include "app/frame/formsettings.h"
#include "app/frame/settingslocation.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/othercolours/screenpicker.h"
#include "app/pages/preview/previewpage.h"
#include "app/pages/safecolours/safecolourspage.h"

#include "store/fileaccess.h"
#include "store/linetext.h"
#include "store/settingsfile.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>
#include <QWindow>
#include <utility>

void MainWindow::onCreate() {
    setWindowTitle(kApplicationTitle);
    quitAction->setShortcut(QKeySequence(Qt::Key_Escape));
    getColourFromScreenAction->setShortcut(QKeySequence(Qt::Key_F11));
    previewTab->whenBuilt([this] {
        previewTab->checkFirstRole();
        previewTab->makeListMultiSelecting();
    });
    listSeparator = " ";
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // restoring from the task bar is no new show
    if (!m_centred)
        centreOnScreen();
    guarded([this] { onShow(); });
    if (!m_outerSizeFitted)
        QTimer::singleShot(0, this, [this] { guarded([this] { fitOuterSize(); }); });
    if (m_captureAtFirstShow >= 0) // after the show: the capture hides the window again
        QTimer::singleShot(0, this, [this] { guarded([this] { runCaptureOfCommandLine(); }); });
}

// Once the window is on the screen: hidden before its map has come through, an X11 window
// under a window manager (XWayland) may be mapped after all, and stay so during the capture.
void MainWindow::runCaptureOfCommandLine() {
    constexpr int kWaitForMapMs = 5000;
    constexpr int kPollMs = 10;
    const bool mapped = windowHandle() && windowHandle()->isExposed();
    if (!mapped && m_captureWaitedMs < kWaitForMapMs && m_captureAtFirstShow >= 0) {
        m_captureWaitedMs += kPollMs;
        QTimer::singleShot(kPollMs, this,
                           [this] { guarded([this] { runCaptureOfCommandLine(); }); });
        return;
    }
    const int monitor = std::exchange(m_captureAtFirstShow, -1);
    if (monitor < 0)
        return;
    ScreenPicker* picker = otherColoursTab->picker;
    if (monitor == 1)
        picker->onChooseSecondMonitor();
    else
        picker->onChooseFirstMonitor();
    onGetColourFromScreen();
}

void MainWindow::onShow() {
    layoutAllPages();
    otherColoursTab->applyMonitorRule();
    safeColoursTab->applyColumnWidthRule();
    savedTitle = kApplicationTitle;
    safeColoursTab->fillGrid();
    settingsFilePath =
        QDir(settingsFolderFor(programFolder, keepsFilesBesideProgram(programFolder),
                               QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)))
            .filePath(chromwick::kSettingsFileName);
    if (firstShowFlag == 0) {
        otherColoursTab->applyFirstShowValues();
        readSettingsAtFirstShow();
    }
    otherColoursTab->installPickerCursor();
    firstShowFlag = 1;
}

// An error here ends the show's steps: the standard error box names it, the picker cursor is
// not installed and the next show tries again.
void MainWindow::readSettingsAtFirstShow() {
    // A folder of that name is no settings file.
    const QFileInfo file(settingsFilePath);
    if (!file.exists() || file.isDir())
        return;
    try {
        chromwick::TextList lines =
            chromwick::readLineTexts(chromwick::readFileBytes(settingsFilePath));
        FormSettingsTarget target(*safeColoursTab, *previewTab, *this, savedTitle);
        chromwick::applySettingsLines(std::move(lines), target);
        m_settingsReadFailed = false;
    } catch (...) {
        m_settingsReadFailed = true;
        throw;
    }
    updateExample();
    firstShowFlag = 1;
}

// Write errors are dropped silently: closing never fails. A failed free-space query of the
// current folder's file system skips the write, and so does a backup that could not be made.
void MainWindow::writeSettingsAtClose() {
    const QStorageInfo storage(QDir::currentPath());
    if (!storage.isValid() || !storage.isReady())
        return;
    const QByteArray bytes =
        settingsFileOfPages(*safeColoursTab, *previewPage(), activePageIndex());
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
void MainWindow::keepUnreadableSettingsFile() {
    if (!m_settingsReadFailed || m_settingsBackupKept || !QFileInfo::exists(settingsFilePath))
        return;
    chromwick::writeFileAtomically(settingsFilePath + ".bak",
                                   chromwick::readFileBytes(settingsFilePath));
    m_settingsBackupKept = true;
}

chromwick::Settings settingsOfForm(MainWindow& form) {
    return settingsOfPages(*form.safeColoursTab, *form.previewPage(), form.activePageIndex());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    guarded([this] { onResize(); });
}

void MainWindow::onResize() {
    layoutAllPages();
    otherColoursTab->applyStripColumnWidths();
    safeColoursTab->applyColumnWidthRule();
}

// Qt sizes only the page on show; every page keeps the size of the page control's client area,
// as the size rules of the pages expect.
void MainWindow::layoutAllPages() {
    const QRect area = pageTabs->currentWidget()->geometry();
    for (int i = 0; i < pageTabs->count(); ++i) {
        QWidget* page = pageTabs->widget(i);
        if (page->geometry() != area)
            page->setGeometry(area);
        for (AnchorLayout* anchors : page->findChildren<AnchorLayout*>())
            anchors->apply();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    guarded([this] { onCloseRequest(); });
    event->accept();
}

bool MainWindow::onCloseRequest() {
    writeSettingsAtClose();
    return true;
}
