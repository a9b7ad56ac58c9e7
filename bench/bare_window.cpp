// The floors of the start-up benchmark: a bare Qt window of the main window's size and title.
// Given a file, it first reads the file's lines into a QStringList, as the floor of a start
// with a long kept list. With --caption it also shows one caption in the default font: the
// floor of any window that draws text, which pays for fontconfig, a font engine and shaping.
//   bare_window [--caption] [file]
#include "store/fileaccess.h"
#include "store/linetext.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool caption = arguments.removeAll(QStringLiteral("--caption")) > 0;
    QStringList lines;
    if (!arguments.isEmpty())
        lines = chromwick::readLineText(chromwick::readFileBytes(arguments.first()));
    QWidget window;
    window.resize(750, 525); // MainWindow::kOuterWidth x kOuterHeight
    window.setWindowTitle(QStringLiteral("Chromwick"));
    if (caption)
        (new QLabel(QStringLiteral("Safe Colours (216)"), &window))->move(8, 8);
    window.show();
    return app.exec();
}
