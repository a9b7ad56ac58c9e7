/*
 * Exercises the start-up command line: handleCommandLine takes the arguments without the program
 * name and returns whether the window runs or the program exits with a given code, writing any
 * text to the two streams it is given. Qt's own options are passed over so the window still
 * starts, a command word hands the rest of the arguments to that command, and --capture[=N]
 * records a zero-based monitor index. captureMonitorConnected later checks that index against the
 * number of monitors, and argumentsOf builds the argument list from argv. The run helper gathers
 * both streams into strings, so every test checks the decision and the exact text together.
 */
#include "app/frame/commandline.h"

#include <QTextStream>
#include <QtTest>

// Needs no QApplication: main() handles the command line before one exists.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void decides_data();
    void decides();
    void versionText();
    void helpText_data();
    void helpText();
    void rejects_data();
    void rejects();
    void captureMonitor_data();
    void captureMonitor();
    void captureMonitorMustBeConnected_data();
    void captureMonitorMustBeConnected();
    void argumentsOfSkipsProgramName();
};

namespace {

// The decision handleCommandLine returned, with whatever it wrote to standard output and standard
// error.
struct Outcome {
    CommandLineResult result;
    QString out;
    QString err;
};

// The streams write into local strings, and they are flushed before the strings are returned,
// since text still held in a QTextStream's buffer would not show up in the strings.
Outcome run(const QStringList& arguments) {
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    const CommandLineResult result = handleCommandLine(arguments, out, err);
    out.flush();
    err.flush();
    return {result, outText, errText};
}

} // namespace

// Exit code 0 is for --version, --help and a command that succeeds, 2 for a misused command line
// and 1 for a command given bad input; runs is true only when no argument decides to exit.
void TestCommandLine::decides_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("no arguments") << QStringList{} << true << 0;
    QTest::newRow("--version") << QStringList{"--version"} << false << 0;
    QTest::newRow("--help") << QStringList{"--help"} << false << 0;
    QTest::newRow("-h") << QStringList{"-h"} << false << 0;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << false << 2;
    QTest::newRow("plain word") << QStringList{"foo"} << false << 2;
    QTest::newRow("-v is not --version") << QStringList{"-v"} << false << 2;
    QTest::newRow("case matters") << QStringList{"--Version"} << false << 2;
    QTest::newRow("first deciding argument wins")
        << QStringList{"--version", "--bogus"} << false << 0;
    QTest::newRow("error before --version") << QStringList{"--bogus", "--version"} << false << 2;
    // Raw argv still holds Qt's own options when main() asks before QApplication exists.
    QTest::newRow("Qt option with value") << QStringList{"-platform", "offscreen"} << true << 0;
    QTest::newRow("Qt option, two dashes") << QStringList{"--platform", "offscreen"} << true << 0;
    QTest::newRow("Qt option with =") << QStringList{"-style=fusion"} << true << 0;
    QTest::newRow("Qt flag") << QStringList{"-reverse"} << true << 0;
    QTest::newRow("Qt option at the end without value") << QStringList{"-display"} << true << 0;
    QTest::newRow("Qt option then --version")
        << QStringList{"-platform", "offscreen", "--version"} << false << 0;
    // -qwindowtitle takes the next word as its value, so --version is swallowed as the title and
    // the window runs.
    QTest::newRow("a Qt option's value is not ours")
        << QStringList{"-qwindowtitle", "--version"} << true << 0;
    // -display consumes ":0" as its value, leaving "foo" as an unknown word of ours.
    QTest::newRow("Qt option then junk") << QStringList{"-display", ":0", "foo"} << false << 2;
    QTest::newRow("unknown name with =") << QStringList{"-colour=red"} << false << 2;
    // A command word runs that command, with no window.
    QTest::newRow("check") << QStringList{"check", "FFFFFF"} << false << 0;
    QTest::newRow("command after a Qt option")
        << QStringList{"-platform", "offscreen", "contrast", "000000", "FFFFFF"} << false << 0;
    QTest::newRow("command with bad input") << QStringList{"check", "zzzzzz"} << false << 1;
    QTest::newRow("command used wrongly") << QStringList{"convert"} << false << 2;
    // After a command word, --version belongs to the command, which rejects it as a usage error
    // instead of printing the version.
    QTest::newRow("a command's arguments are its own")
        << QStringList{"check", "--version"} << false << 2;
}

void TestCommandLine::decides() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, runs);
    QFETCH(int, exitCode);

    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.result.action, runs ? CommandLineAction::Run : CommandLineAction::Exit);
    QCOMPARE(outcome.result.exitCode, exitCode);
    // A decision to run must leave both streams empty.
    if (runs) {
        QVERIFY2(outcome.out.isEmpty(), qPrintable(outcome.out));
        QVERIFY2(outcome.err.isEmpty(), qPrintable(outcome.err));
    }
}

void TestCommandLine::versionText() {
    const Outcome outcome = run({"--version"});
    QCOMPARE(outcome.out, QStringLiteral("Chromwick 3.0.0.0\n"));
    QCOMPARE(outcome.err, QString());
}

void TestCommandLine::helpText_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << QStringLiteral("--help");
    QTest::newRow("-h") << QStringLiteral("-h");
}

void TestCommandLine::helpText() {
    QFETCH(QString, option);
    const Outcome outcome = run({option});
    QVERIFY2(outcome.out.startsWith(QLatin1String("Usage: chromwick")), qPrintable(outcome.out));
    QVERIFY(outcome.out.contains(QLatin1String("--version")));
    QVERIFY(outcome.out.contains(QLatin1String("--help")));
    QVERIFY(outcome.out.contains(QLatin1String("--capture[=N]")));
    for (const char* command :
         {"chromwick check ", "chromwick contrast ", "chromwick gradient ", "chromwick convert "})
        QVERIFY2(outcome.out.contains(QLatin1String(command)), command);
    QVERIFY(outcome.out.endsWith(QLatin1Char('\n')));
    QCOMPARE(outcome.err, QString());
}

// Each row names the word that the error message must quote; for "--capture 2" the monitor has to
// be attached with =, so the separate "2" is the word rejected.
void TestCommandLine::rejects_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("offending");

    QTest::newRow("unknown option") << QStringList{"--bogus"} << QStringLiteral("--bogus");
    QTest::newRow("plain word") << QStringList{"foo"} << QStringLiteral("foo");
    QTest::newRow("first of two") << QStringList{"foo", "--bar"} << QStringLiteral("foo");
    QTest::newRow("after a Qt option")
        << QStringList{"-platform", "offscreen", "bar"} << QStringLiteral("bar");
    QTest::newRow("monitor 3") << QStringList{"--capture=3"} << QStringLiteral("--capture=3");
    QTest::newRow("monitor 0") << QStringList{"--capture=0"} << QStringLiteral("--capture=0");
    QTest::newRow("no monitor after =")
        << QStringList{"--capture="} << QStringLiteral("--capture=");
    QTest::newRow("not a number") << QStringList{"--capture=two"}
                                  << QStringLiteral("--capture=two");
    QTest::newRow("leading zero") << QStringList{"--capture=01"} << QStringLiteral("--capture=01");
    QTest::newRow("sign") << QStringList{"--capture=+1"} << QStringLiteral("--capture=+1");
    QTest::newRow("monitor as a word of its own")
        << QStringList{"--capture", "2"} << QStringLiteral("2");
    QTest::newRow("one dash") << QStringList{"-capture"} << QStringLiteral("-capture");
}

// A rejection exits with 2, prints nothing on standard output, quotes the offending word in single
// quotes and points to --help.
void TestCommandLine::rejects() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, offending);

    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.result.action, CommandLineAction::Exit);
    QCOMPARE(outcome.result.exitCode, 2);
    QCOMPARE(outcome.out, QString());
    QVERIFY2(outcome.err.contains(QLatin1Char('\'') + offending + QLatin1Char('\'')),
             qPrintable(outcome.err));
    QVERIFY2(outcome.err.contains(QLatin1String("--help")), qPrintable(outcome.err));
}

void TestCommandLine::captureMonitor_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("monitor"); // 0 is the first; -1 none
    QTest::newRow("no arguments") << QStringList{} << -1;
    // N is one-based on the command line and zero-based in the result: bare --capture and
    // --capture=1 both give 0, and --capture=2 gives 1; a later --capture overrides an earlier
    // one.
    QTest::newRow("--capture") << QStringList{"--capture"} << 0;
    QTest::newRow("--capture=1") << QStringList{"--capture=1"} << 0;
    QTest::newRow("--capture=2") << QStringList{"--capture=2"} << 1;
    QTest::newRow("the last one counts") << QStringList{"--capture=2", "--capture"} << 0;
    QTest::newRow("beside Qt's options") << QStringList{"-platform", "wayland", "--capture=2"} << 1;
}

void TestCommandLine::captureMonitor() {
    QFETCH(QStringList, arguments);
    QFETCH(int, monitor);
    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.result.action, CommandLineAction::Run);
    QCOMPARE(outcome.result.exitCode, 0);
    QCOMPARE(outcome.result.captureMonitor, monitor);
    QCOMPARE(outcome.err, QString());
}

void TestCommandLine::captureMonitorMustBeConnected_data() {
    QTest::addColumn<int>("monitor");
    QTest::addColumn<int>("connected");
    QTest::addColumn<QString>("message"); // empty: fine
    QTest::newRow("not asked") << -1 << 1 << "";
    QTest::newRow("monitor 1 of 1") << 0 << 1 << "";
    QTest::newRow("monitor 2 of 2") << 1 << 2 << "";
    // The message counts monitors from 1, so index 1 is "monitor 2", and it uses "1 monitor"
    // against "0 monitors".
    QTest::newRow("monitor 2 of 1")
        << 1 << 1 << "chromwick: --capture=2: monitor 2 is not connected (1 monitor).\n";
    QTest::newRow("no monitor at all")
        << 0 << 0 << "chromwick: --capture=1: monitor 1 is not connected (0 monitors).\n";
}

void TestCommandLine::captureMonitorMustBeConnected() {
    QFETCH(int, monitor);
    QFETCH(int, connected);
    QFETCH(QString, message);
    // The result is built directly, without parsing, so only the monitor index and the connected
    // count decide the answer.
    CommandLineResult commandLine{CommandLineAction::Run, 0};
    commandLine.captureMonitor = monitor;
    QString errText;
    QTextStream err(&errText);
    // Returns true exactly when no message is expected, and writes the message only when it
    // returns false.
    QCOMPARE(captureMonitorConnected(commandLine, connected, err), message.isEmpty());
    err.flush();
    QCOMPARE(errText, message);
}

void TestCommandLine::argumentsOfSkipsProgramName() {
    char program[] = "chromwick";
    char first[] = "--version";
    char second[] = "gr\xC3\xBCn"; // UTF-8, the local 8-bit encoding of Qt 6 on Unix
    char* argv[] = {program, first, second, nullptr};

    // argv[0] is always skipped, and argc bounds what is read, so a count of 1 yields an empty
    // list.
    QCOMPARE(argumentsOf(3, argv), (QStringList{"--version", QString::fromUtf8("gr\xC3\xBCn")}));
    QCOMPARE(argumentsOf(1, argv), QStringList{});
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
