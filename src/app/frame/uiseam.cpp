#include "app/frame/uiseam.h"

#include "app/controls/fonts.h"
#include "store/palettefile.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon iconOf(UiSeam::BoxKind kind) {
    return kind == UiSeam::BoxKind::Information ? QMessageBox::Information
           : kind == UiSeam::BoxKind::Error     ? QMessageBox::Critical
                                                : QMessageBox::NoIcon;
}

} // namespace

void QtUiSeam::messageBox(QWidget* parent, BoxKind kind, const QString& caption,
                          const QString& text) {
    QMessageBox box(iconOf(kind), caption, text, QMessageBox::Ok, parent);
    box.exec();
}

// Enter and Escape close the box: the action is taken only by choosing it.
bool QtUiSeam::messageBoxWithAction(QWidget* parent, BoxKind kind, const QString& caption,
                                    const QString& text, const QString& action) {
    QMessageBox box(iconOf(kind), caption, text, QMessageBox::Close, parent);
    QPushButton* actionButton = box.addButton(action, QMessageBox::AcceptRole);
    actionButton->setAccessibleName(action);
    box.setDefaultButton(QMessageBox::Close);
    box.setEscapeButton(QMessageBox::Close);
    box.exec();
    return box.clickedButton() == actionButton;
}

// A typed name need not exist: opening a missing file reports the file error.
QString QtUiSeam::openFileName(QWidget* parent, const QString& folder, const QString& filter,
                               QString* chosenFilter) {
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

QString QtUiSeam::saveFileName(QWidget* parent, const QString& folder, const QString& filter,
                               const QString& defaultSuffix, QString* chosenFilter) {
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // an existing file is replaced
    // A name typed without extension takes the chosen filter's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, defaultSuffix](const QString& selected) {
                         const QString suffix = chromwick::suffixOfFilter(selected);
                         dialog.setDefaultSuffix(suffix.isEmpty() ? defaultSuffix : suffix);
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

namespace {

// What the user left as the dialog showed it keeps the initial font's own name and size: the
// dialog knows installed families only and sizes in points.
QFont fontFromDialog(const QFont& chosen, const QFont& shown, const QFont& initial) {
    if (chosen == shown)
        return initial;
    QFont font = chosen;
    if (chosen.family() == shown.family())
        font.setFamily(initial.family());
    if (chosen.pointSize() == shown.pointSize() && initial.pixelSize() > 0)
        font.setPixelSize(initial.pixelSize());
    return font;
}

} // namespace

// The dialog starts from the face that draws the initial font, where its own family is missing.
std::optional<QFont> QtUiSeam::chooseFont(QWidget* parent, const QFont& initial) {
    QFont start = initial;
    start.setFamily(installedFamilyFor(initial.family()));
    QFontDialog dialog(parent);
    dialog.setCurrentFont(start);
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fontFromDialog(dialog.selectedFont(), shown, initial);
}

std::optional<QColor> QtUiSeam::chooseColour(QWidget* parent, const QColor& initial) {
    const QColor colour = QColorDialog::getColor(initial, parent);
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}
