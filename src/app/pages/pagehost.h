#pragma once
// What a page may ask of the window that holds it, and nothing more. The pages know no window
// class: the window implements this, and connects to the pages' controls for its own commands.
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class PageHost {
public:
    virtual ~PageHost() = default;

    // Runs a handler body; any error ends it and shows the standard error box. Nothing leaves
    // it: every slot, event handler and callback that runs a handler goes through here, so no
    // exception ever unwinds through Qt's frames.
    template <class Body> void guarded(Body&& body) noexcept {
        try {
            body();
        } catch (...) {
            reportCurrentError();
        }
    }

    // Boxes: "Information" for the user's input errors, the standard error box for the rest.
    virtual void showInformation(const QString& text) = 0;
    virtual void showStandardError(const QString& message) = 0;
    // The standard error box with a button beside Close that offers a way out; true when the
    // user chose it.
    virtual bool showStandardErrorWithAction(const QString& message, const QString& action) = 0;

    // Dialogs, owned by the window. An empty name or no value: the user cancelled.
    // chosenFilter, when given, receives the filter the user left selected.
    virtual QString fileDialogFolder() const = 0;
    virtual QString askOpenFileName(const QString& folder, const QString& filter,
                                    QString* chosenFilter = nullptr) = 0;
    virtual QString askSaveFileName(const QString& folder, const QString& filter,
                                    const QString& defaultSuffix,
                                    QString* chosenFilter = nullptr) = 0;
    virtual std::optional<QFont> askFont(const QFont& initial) = 0;
    virtual std::optional<QColor> askColour(const QColor& initial) = 0;

    // The preview list and its recompute.
    virtual void appendToPreview(const QString& entry) = 0;
    virtual void updateExample() = 0;
    // Between the codes of several copied entries.
    virtual QString copySeparator() const = 0;

    // Puts a text on the clipboard and flashes it in the window title.
    virtual void copyWithTitleFlash(const QString& text) = 0;

    // The active page, -1 when none; setting it by code runs no change handler.
    virtual int activePageIndex() const = 0;
    virtual void setActivePageByCode(int index) = 0;

    // The monitor the screen picker copies (0 is the first).
    virtual int monitorToCapture() const = 0;
    virtual void setMonitorToCapture(int index) = 0;

protected:
    // The message of the exception being handled.
    static QString currentErrorMessage();
    // Shows the exception being handled in the standard error box; an error while showing it
    // (out of memory, say) is dropped, as nothing more could be shown.
    void reportCurrentError() noexcept;
};
