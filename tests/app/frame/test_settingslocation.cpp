// Where a copy of the program keeps its settings and starts its dialogs: beside itself when it
// is a build tree or a portable copy in a writable folder, never when it is installed.
#include "app/frame/settingslocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSettingsLocation : public QObject {
    Q_OBJECT

private slots:
    void theRuleByCopyAndFolder_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("settingsFolder");
        QTest::addColumn<QString>("dialogFolder");
        QTest::newRow("build tree or portable, writable") << false << true << "/opt/cw"
                                                          << "/opt/cw";
        QTest::newRow("portable, read-only") << false << false << "/home/u/.config/Chromwick"
                                             << "/home/u/Documents";
        QTest::newRow("installed, writable (root)") << true << true << "/home/u/.config/Chromwick"
                                                    << "/home/u/Documents";
        QTest::newRow("installed, read-only") << true << false << "/home/u/.config/Chromwick"
                                              << "/home/u/Documents";
    }
    void theRuleByCopyAndFolder() {
        QFETCH(bool, installed);
        QFETCH(bool, writable);
        QFETCH(QString, settingsFolder);
        QFETCH(QString, dialogFolder);
        const bool beside = filesBesideProgram(installed, writable);
        QCOMPARE(settingsFolderFor("/opt/cw", beside, "/home/u/.config/Chromwick"), settingsFolder);
        QCOMPARE(dialogFolderFor("/opt/cw", beside, "/home/u/Documents"), dialogFolder);
    }

    // The folders as the file system has them: names that differ but are one folder count as
    // the installed folder, and a folder that does not exist never does.
    void installedFolderByCanonicalPath_data() {
        QTest::addColumn<QString>("program");   // relative to a scratch root
        QTest::addColumn<QString>("installed"); // likewise
        QTest::addColumn<bool>("isInstalled");
        QTest::newRow("the same folder") << "usr/bin"
                                         << "usr/bin" << true;
        QTest::newRow("with a trailing separator") << "usr/bin/"
                                                   << "usr/bin" << true;
        QTest::newRow("through ..") << "usr/lib/../bin"
                                    << "usr/bin" << true;
        QTest::newRow("program through a link (/bin -> usr/bin)") << "bin"
                                                                  << "usr/bin" << true;
        QTest::newRow("installed through a link") << "usr/bin"
                                                  << "bin" << true;
        QTest::newRow("prefix through a link") << "usr/bin"
                                               << "prefix-link/bin" << true;
        QTest::newRow("another folder") << "opt/cw"
                                        << "usr/bin" << false;
        QTest::newRow("a folder below it") << "usr/bin/sub"
                                           << "usr/bin" << false;
        QTest::newRow("a folder above it") << "usr"
                                           << "usr/bin" << false;
        QTest::newRow("a folder beside it, same prefix") << "usr/binx"
                                                         << "usr/bin" << false;
        QTest::newRow("installed folder missing") << "usr/bin"
                                                  << "usr/local/bin" << false;
        QTest::newRow("program folder missing") << "usr/local/bin"
                                                << "usr/local/bin" << false;
        QTest::newRow("a file, not a folder") << "usr/bin/chromwick"
                                              << "usr/bin/chromwick" << false;
    }
    void installedFolderByCanonicalPath() {
        QFETCH(QString, program);
        QFETCH(QString, installed);
        QFETCH(bool, isInstalled);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir dir(root.path());
        for (const char* folder : {"usr/bin/sub", "usr/binx", "usr/lib", "opt/cw"})
            QVERIFY(dir.mkpath(folder));
        QVERIFY(QFile::link("usr/bin", dir.filePath("bin")));
        QVERIFY(QFile::link("usr", dir.filePath("prefix-link")));
        QFile binary(dir.filePath("usr/bin/chromwick"));
        QVERIFY(binary.open(QIODevice::WriteOnly));
        binary.close();
        QCOMPARE(isInstalledProgramFolder(dir.filePath(program), dir.filePath(installed)),
                 isInstalled);
    }

    void emptyNamesAreNeverTheInstalledFolder() {
        QVERIFY(!isInstalledProgramFolder("", ""));
        QVERIFY(!isInstalledProgramFolder(QDir::currentPath(), ""));
        QVERIFY(!isInstalledProgramFolder("", QDir::currentPath()));
    }

    // A test binary in the build tree is no installed copy: it keeps its files beside itself.
    void theBuildTreeIsNoInstalledCopy() {
        const QString folder = installedProgramFolder();
        QVERIFY2(QDir::isAbsolutePath(folder), qPrintable(folder));
        QVERIFY2(!isInstalledProgramFolder(QCoreApplication::applicationDirPath(), folder),
                 qPrintable(QCoreApplication::applicationDirPath()));
        QVERIFY(keepsFilesBesideProgram(QCoreApplication::applicationDirPath()));
    }

    // The build's own install folder, when this machine has it, is never used, even when this
    // test runs as root and could write there.
    void theInstalledFolderIsNeverUsed() {
        const QString folder = installedProgramFolder();
        if (!QDir(folder).exists())
            QSKIP("the install folder does not exist on this machine");
        QVERIFY(!keepsFilesBesideProgram(folder));
        QVERIFY(!keepsFilesBesideProgram(folder + "/"));
    }

    void aFolderNobodyCanWriteIsNotUsed() {
        QVERIFY(!keepsFilesBesideProgram("/proc"));
        QVERIFY(!keepsFilesBesideProgram(""));
    }
};

QTEST_MAIN(TestSettingsLocation)
#include "test_settingslocation.moc"
