#pragma once
// The main window: frame, context menu commands, title flash and the window's life cycle.
#include "app/pages/pagehost.h"
#include "app/pages/preview/multiselecttext.h"
#include "appversion.h"
#include "colour/csswrite.h"
#include "store/fileaccess.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace chromwick {
struct Settings;
}
class UiSeam;
class SafeColoursPage;
class PreviewPage;
class OtherColoursPage;

class MainWindow : public QWidget, public PageHost {
    Q_OBJECT
public:
    // The seam shows boxes and dialogs; null means Qt's own.
    explicit MainWindow(UiSeam* seam = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    static constexpr int kOuterWidth = 750;
    static constexpr int kOuterHeight = 525;
    static constexpr int kPageCount = 3;

    // Frame components.
    QWidget* framePanel = nullptr;
    QTabWidget* pageTabs = nullptr;
    SafeColoursPage* safeColoursTab = nullptr;
    PreviewPage* previewTab = nullptr; // builds its controls on first need: see previewPage()
    OtherColoursPage* otherColoursTab = nullptr;
    QMenu* contextMenu = nullptr;
    QAction* copyColoursAction = nullptr;
    QMenu* copyAsMenu = nullptr; // "Copy as": one command per CSS form
    // Shown while the gradient sheet is: its gradient as CSS, in sRGB and in OKLab.
    QAction* copyGradientCssAction = nullptr;
    QAction* copyGradientOklabAction = nullptr;
    QAction* getColourFromScreenAction = nullptr;
    QAction* menuSeparator = nullptr;
    QAction* switchTabAction = nullptr;
    QAction* aboutAction = nullptr;
    QAction* quitAction = nullptr;
    QTimer* titleFlashTimer = nullptr;

    // Run-long state.
    QString savedTitle;
    QString listSeparator;
    QString settingsFilePath;
    int captureMonitorIndex = 0;
    int firstShowFlag = 0; // 1 once a first show has run to its end
    // The folder the program runs from; the settings file lives there when it is writable.
    QString programFolder;
    // The largest settings file the window reads and writes; tests lower it.
    qint64 settingsFileLimit = chromwick::kMaxReadBytes;

    // Life cycle.
    void onCreate();
    void onShow();
    void onResize();
    bool onCloseRequest();

    // Commands and handlers.
    void onCopyColours();
    // What Copy Colour(s) copies, each colour in a CSS form.
    void onCopyColoursAs(chromwick::CssForm form);
    void onCopyGradientCss(bool inOklab);
    void copyWithTitleFlash(const QString& text) override;
    void endTitleFlash();
    void onCopyOnDoubleClickToggled();
    void onPageChanged();
    void onSwitchTab();
    void onAbout();
    void onQuit();
    void onGetColourFromScreen();

    // The single recompute of the Preview page.
    void updateExample() override;
    // Appends an entry at the end of the preview list.
    void appendToPreview(const QString& entry) override;
    QString copySeparator() const override { return listSeparator; }

    // The Preview page with its controls, built now if they were not.
    PreviewPage* previewPage();

    // Where the open and save dialogs start.
    QString fileDialogFolder() const override;

    // The active page, -1 when none; setting it by code runs no change handler.
    int activePageIndex() const override;
    void setActivePageByCode(int index) override;

    int monitorToCapture() const override { return captureMonitorIndex; }
    void setMonitorToCapture(int index) override { captureMonitorIndex = index; }

    // Boxes and dialogs.
    UiSeam& seam() const { return *m_seam; }
    void setSeam(UiSeam* seam);
    void showPlainMessage(const QString& text);
    void showInformation(const QString& text) override;
    // The one standard error box for errors a handler does not handle itself.
    void showStandardError(const QString& message) override;
    bool showStandardErrorWithAction(const QString& message, const QString& action) override;
    QString askOpenFileName(const QString& folder, const QString& filter,
                            QString* chosenFilter = nullptr) override;
    QString askSaveFileName(const QString& folder, const QString& filter,
                            const QString& defaultSuffix, QString* chosenFilter = nullptr) override;
    std::optional<QFont> askFont(const QFont& initial) override;
    std::optional<QColor> askColour(const QColor& initial) override;

    // "--capture": once the first show is over, capture monitor `index` (0 is the first) as
    // "Get Colour form Screen" does after choosing it in the monitor menu.
    void captureAtFirstShow(int index) { m_captureAtFirstShow = index; }

    // titleFlashTimer's enabled state: enabling it while it runs does not restart it.
    void setTitleFlashTimerEnabled(bool enabled);

signals:
    // After every recompute of the Preview page.
    void exampleUpdated();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void turnPage(int step);
    void createFrame();
    void createPopupMenu();
    QAction* addMenuCommand(const QString& caption, const QKeySequence& shortcut,
                            void (MainWindow::*handler)());
    void layoutAllPages();
    void centreOnScreen();
    void fitOuterSize();
    void copyFromSafePage();
    void copyFromPreviewPage(const EntryText& textOf = hashedEntry);
    void updateGradientCommands();
    int focusedRgbFieldSelection() const;
    void copyFromOtherColoursPage();
    void readSettingsAtFirstShow();
    void writeSettingsAtClose();
    void keepUnreadableSettingsFile();
    QString keepUnreadableSettingsFileAtStart();
    void tellOfDroppedEntries(qsizetype kept, qsizetype dropped);
    void connectFrameCommandsOfPages();
    void runCaptureOfCommandLine();

    std::unique_ptr<UiSeam> m_ownSeam;
    UiSeam* m_seam = nullptr;
    QWidget* m_noPage = nullptr; // hidden page that stands for "no page active"
    bool m_settingPageByCode = false;
    bool m_outerSizeFitted = false;
    bool m_centred = false;            // only the first show centres the window
    bool m_settingsReadFailed = false; // the file on disk holds what could not be read
    bool m_settingsBackupKept = false;
    bool m_exampleDueAtBuild = false; // a recompute waits for the Preview page's build
    int m_captureAtFirstShow = -1;    // the monitor of "--capture", -1 when none
    int m_captureWaitedMs = 0;        // how long "--capture" has waited for the window's map
};

// The window's current settings, the preview list included.
chromwick::Settings settingsOfForm(MainWindow& form);

// The one instance, set while it exists.
extern MainWindow* theMainWindow;
