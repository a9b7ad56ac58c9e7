#include "app/controls/pngresource.h"
#include "app/frame/commandline.h"
#include "app/frame/mainwindow.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

int main(int argc, char* argv[]) {
    CommandLineResult commandLine{CommandLineAction::Run, 0};
    {
        // --version, --help and the commands answer before QApplication would need a display.
        QTextStream out(stdout);
        QTextStream err(stderr);
        commandLine = handleCommandLine(argumentsOf(argc, argv), out, err);
        if (commandLine.action == CommandLineAction::Exit)
            return commandLine.exitCode;
    }
    QApplication app(argc, argv);
    {
        QTextStream err(stderr);
        if (!captureMonitorConnected(commandLine, int(QGuiApplication::screens().size()), err))
            return 2;
    }
    // The application title. No display name: on X11 Qt would append it to every window
    // title ("Chromwick [copy colour : #FF0000] — Chromwick", "Information — Chromwick").
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(readPngResource(QStringLiteral(":/icons/chromwick.png")))));
    MainWindow form;
    form.captureAtFirstShow(commandLine.captureMonitor);
    form.show();
    return app.exec();
}
