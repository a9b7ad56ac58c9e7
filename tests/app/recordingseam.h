#pragma once
// Records every box the window shows and answers its dialogs, so widget tests never block.
#include "app/frame/uiseam.h"

#include <QList>
#include <QStringList>

struct ShownBox {
    UiSeam::BoxKind kind;
    QString caption;
    QString text;
    QString action = {}; // the button beside Close, if any
};

class RecordingSeam : public UiSeam {
public:
    QList<ShownBox> boxes;
    // Whether the user chooses the action of the next boxes that offer one; none: Close.
    QList<bool> actionAnswers;
    // Answers for the next dialogs, taken front first; an empty answer means "cancelled".
    QStringList openAnswers;
    QStringList saveAnswers;
    // The filter the user leaves selected in the next dialogs; none: the first, the default.
    QStringList openFilterAnswers;
    QStringList saveFilterAnswers;
    QList<std::optional<QFont>> fontAnswers;
    QList<std::optional<QColor>> colourAnswers;
    // What the dialogs were opened with.
    QStringList dialogFolders;
    QStringList dialogFilters;
    QStringList dialogSuffixes;
    QList<QFont> fontDialogInitials;
    QList<QColor> colourDialogInitials;

    void messageBox(QWidget*, BoxKind kind, const QString& caption, const QString& text) override {
        boxes.append({kind, caption, text});
    }
    bool messageBoxWithAction(QWidget*, BoxKind kind, const QString& caption, const QString& text,
                              const QString& action) override {
        boxes.append({kind, caption, text, action});
        return !actionAnswers.isEmpty() && actionAnswers.takeFirst();
    }
    QString openFileName(QWidget*, const QString& folder, const QString& filter,
                         QString* chosenFilter) override {
        dialogFolders.append(folder);
        dialogFilters.append(filter);
        answerFilter(openFilterAnswers, filter, chosenFilter);
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString saveFileName(QWidget*, const QString& folder, const QString& filter,
                         const QString& defaultSuffix, QString* chosenFilter) override {
        dialogFolders.append(folder);
        dialogFilters.append(filter);
        dialogSuffixes.append(defaultSuffix);
        answerFilter(saveFilterAnswers, filter, chosenFilter);
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont& initial) override {
        fontDialogInitials.append(initial);
        return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.takeFirst();
    }
    std::optional<QColor> chooseColour(QWidget*, const QColor& initial) override {
        colourDialogInitials.append(initial);
        return colourAnswers.isEmpty() ? std::nullopt : colourAnswers.takeFirst();
    }
    static void answerFilter(QStringList& answers, const QString& filter, QString* chosenFilter) {
        const QString chosen =
            answers.isEmpty() ? filter.section(QLatin1String(";;"), 0, 0) : answers.takeFirst();
        if (chosenFilter)
            *chosenFilter = chosen;
    }
    QStringList texts() const {
        QStringList result;
        for (const ShownBox& box : boxes)
            result.append(box.text);
        return result;
    }
};
