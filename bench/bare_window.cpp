// The floor of the start-up benchmark: a bare Qt window of the main window's size and title.
// Given a file, it first reads the file's lines into a QStringList, as the floor of a start
// with a long kept list.
//   bare_window [file]
#include "store/fileaccess.h"
#include "store/linetext.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList lines;
    if (argc > 1)
        lines = chromwick::readLineText(chromwick::readFileBytes(QString::fromLocal8Bit(argv[1])));
    QWidget window;
    window.resize(750, 525); // TForm1::kOuterWidth x kOuterHeight
    window.setWindowTitle(QStringLiteral("Chromwick"));
    window.show();
    return app.exec();
}
