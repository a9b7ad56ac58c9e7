#pragma once
// Runs the built program as a script would: a real process, with no display of any kind.
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <functional>

struct CliRun {
    QByteArray out;
    QByteArray err;
    int exitCode = -1;
    bool finished = false;
};

// childSetup, when given, runs in the child before the program starts (limits, say); input,
// when given, is its standard input.
inline CliRun runChromwick(const QStringList& arguments, const QString& folder = QString(),
                           const QByteArray& input = QByteArray(),
                           const std::function<void()>& childSetup = {}) {
    QProcess process;
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No window system at all: the commands must decide before one would be touched.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(CHROMWICK_BINARY, arguments);
    process.write(input);
    process.closeWriteChannel();
    CliRun run;
    run.finished = process.waitForFinished(30000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

// A run's exit code and outputs, for a failure message.
inline QString described(const CliRun& run) {
    return QString("exit %1\nstdout:\n%2\nstderr:\n%3")
        .arg(run.exitCode)
        .arg(QString::fromUtf8(run.out), QString::fromUtf8(run.err));
}

// The bytes of a file a command wrote, or "<unreadable>".
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
