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
#include "store/showninput.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>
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

void MainWindow::runCaptureOfCommandLine() {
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

// An error here ends the show's steps: the standard error box names the file, the line and
// what was expected there, and tells whether a copy of the file was kept; the picker cursor is
// not installed and the next show tries again.
void MainWindow::readSettingsAtFirstShow() {
    // A folder of that name is no settings file.
    const QFileInfo file(settingsFilePath);
    if (!file.exists() || file.isDir())
        return;
    m_settingsReadFailed = true; // until every line is applied
    try {
        chromwick::TextList lines =
            chromwick::readFileWith(settingsFilePath, chromwick::readLineTexts, settingsFileLimit);
        FormSettingsTarget target(*safeColoursTab, *previewTab, *this, savedTitle);
        try {
            chromwick::applySettingsLines(std::move(lines), target);
        } catch (const chromwick::LineError& error) {
            throw chromwick::fileError(settingsFilePath, error);
        }
    } catch (const chromwick::StoreError& error) {
        throw chromwick::StoreError(error.message() + keepUnreadableSettingsFileAtStart());
    }
    m_settingsReadFailed = false;
    updateExample();
    firstShowFlag = 1;
}

// Keeps a regular file that could not be read as its backup at once, and says how that went,
// as the end of the start's message. Anything else at the path is neither read nor replaced.
QString MainWindow::keepUnreadableSettingsFileAtStart() {
    if (!QFileInfo(settingsFilePath).isFile())
        return {};
    try {
        keepUnreadableSettingsFile();
    } catch (const chromwick::StoreError& error) {
        return QStringLiteral("\n\nNo copy of it could be kept, so it is not replaced at close: %1")
            .arg(error.message());
    }
    return QStringLiteral("\n\nA copy of it was kept as \"%1\"; the settings are saved anew at "
                          "close.")
        .arg(chromwick::shownInput(QDir::toNativeSeparators(settingsFilePath + ".bak"),
                                   chromwick::kMaxShownPathCharacters));
}

// Write errors are dropped silently: closing never fails. A failed free-space query of the
// current folder's file system skips the write, and so does a backup that could not be made.
// A list too long for a file the program would read back keeps its first entries, and the
// close says so.
void MainWindow::writeSettingsAtClose() {
    const QStorageInfo storage(QDir::currentPath());
    if (!storage.isValid() || !storage.isReady())
        return;
    const chromwick::SettingsFileBytes file =
        settingsFileOfPages(*safeColoursTab, *previewPage(), activePageIndex(), settingsFileLimit);
    try {
        QDir().mkpath(QFileInfo(settingsFilePath).absolutePath());
        keepUnreadableSettingsFile();
        chromwick::writeFileAtomically(settingsFilePath, file.bytes, settingsFileLimit);
    } catch (const std::exception&) {
        return;
    }
    if (file.droppedEntries > 0)
        tellOfDroppedEntries(file.keptEntries, file.droppedEntries);
}

void MainWindow::tellOfDroppedEntries(qsizetype kept, qsizetype dropped) {
    const QLocale english(QLocale::English);
    showInformation(
        QStringLiteral("The preview list has %1 entries, too many for the settings file: a file "
                       "larger than %2 could not be read back. Only the first %3 were kept for "
                       "the next start.")
            .arg(english.toString(kept + dropped), chromwick::sizeText(settingsFileLimit),
                 english.toString(kept)));
}

// A file that could not be read still holds the user's list: keep it once, before it is
// first overwritten, whatever its size. Without the backup the file is not overwritten: this
// throws, and the older backup, if any, stays as it was.
void MainWindow::keepUnreadableSettingsFile() {
    if (!m_settingsReadFailed || m_settingsBackupKept || !QFileInfo::exists(settingsFilePath))
        return;
    chromwick::copyFile(settingsFilePath, settingsFilePath + ".bak");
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
