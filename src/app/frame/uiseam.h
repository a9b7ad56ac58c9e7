#pragma once
// Every modal box and dialog the window opens goes through this seam, so tests can
// record and answer them instead of blocking.
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QWidget;

class UiSeam {
public:
    enum class BoxKind { Plain, Information, Error };
    virtual ~UiSeam() = default;
    virtual void messageBox(QWidget* parent, BoxKind kind, const QString& caption,
                            const QString& text) = 0;
    // A box with a button that does something beside the one that closes it ("Close", the
    // default); true when the user chose `action`.
    virtual bool messageBoxWithAction(QWidget* parent, BoxKind kind, const QString& caption,
                                      const QString& text, const QString& action) = 0;
    // Empty result: the user cancelled. filter: one or more, ";;" between them, the first the
    // default; chosenFilter, when given, receives the one the user left selected.
    virtual QString openFileName(QWidget* parent, const QString& folder, const QString& filter,
                                 QString* chosenFilter = nullptr) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& folder, const QString& filter,
                                 const QString& defaultSuffix, QString* chosenFilter = nullptr) = 0;
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;
    virtual std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial) = 0;
};

// The running program: Qt's own boxes and dialogs.
class QtUiSeam : public UiSeam {
public:
    void messageBox(QWidget* parent, BoxKind kind, const QString& caption,
                    const QString& text) override;
    bool messageBoxWithAction(QWidget* parent, BoxKind kind, const QString& caption,
                              const QString& text, const QString& action) override;
    QString openFileName(QWidget* parent, const QString& folder, const QString& filter,
                         QString* chosenFilter = nullptr) override;
    QString saveFileName(QWidget* parent, const QString& folder, const QString& filter,
                         const QString& defaultSuffix, QString* chosenFilter = nullptr) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial) override;
};
