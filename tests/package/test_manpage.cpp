// The manual page lists the options and commands that 'chromwick --help' lists, no more and no
// fewer. The readers of both texts are tested on small texts first, so that a reader that sees
// nothing cannot make the real comparison pass.
#include "usagelists.h"

#include <QFile>
#include <QProcess>
#include <QTest>

class TestManPage : public QObject {
    Q_OBJECT

private slots:
    void readsTheHelp_data() {
        QTest::addColumn<QString>("help");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("options, a continued item, prose with dashes")
            << "Usage: chromwick [option]\n"
               "Chromwick: Program for web-developers.\n"
               "\n"
               "Options:\n"
               "  -h, --help     Show this help and exit.\n"
               "  --capture[=N]  Start, then capture\n"
               "                 -2 is no monitor, --not-an-option either.\n"
               "\n"
               "Qt's standard options (-platform, -style, -display, ...) are accepted too.\n"
            << QStringList{"--capture", "--help", "-h"} << QStringList{};
        QTest::newRow("commands with their options, in usage lines and a section")
            << "Usage: chromwick [option]\n"
               "   or: chromwick check CODE [--json]\n"
               "       chromwick convert FILE\n"
               "\n"
               "Commands:\n"
               "  check CODE [--json]    Check a colour.\n"
               "  contrast A B           Contrast of two colours.\n"
               "                         continued text is no command\n"
               "Options:\n"
               "  --json      Print JSON.\n"
            << QStringList{"--json"} << QStringList{"check", "contrast", "convert"};
        QTest::newRow("a command's own options in its usage line")
            << "Commands:\n"
               "  chromwick gradient C1 C2 [--size WxH] [--vertical] -o FILE.bmp\n"
               "      The gradient sheet's bitmap; see -o.\n"
            << QStringList{"--size", "--vertical", "-o"} << QStringList{"gradient"};
        QTest::newRow("items of other sections are no commands") << "Formats:\n"
                                                                    "  gpl      GIMP palette\n"
                                                                    "Exit status:\n"
                                                                    "  2        usage error\n"
                                                                 << QStringList{} << QStringList{};
        QTest::newRow("a tag ends at two blanks") << "Options:\n"
                                                     "  --version  Show the version; see --help.\n"
                                                  << QStringList{"--version"} << QStringList{};
    }
    void readsTheHelp() {
        QFETCH(QString, help);
        QFETCH(QStringList, options);
        QFETCH(QStringList, commands);
        const UsageLists lists = usageOfHelp(help);
        QCOMPARE(lists.options, options);
        QCOMPARE(lists.commands, commands);
    }

    void readsTheManualPage_data() {
        QTest::addColumn<QString>("roff");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("options in alternating fonts, other lists ignored")
            << ".\\\" .TP\n"
               ".SH SYNOPSIS\n"
               ".B chromwick\n"
               ".SH OPTIONS\n"
               ".TP\n"
               ".BR \\-h \", \" \\-\\-help\n"
               "Show the usage and exit; also \\-\\-nothing.\n"
               ".TP\n"
               ".BR \\-\\-capture [ =\\fIN\\fP ]\n"
               "Capture.\n"
               ".SH \"KEYBOARD SHORTCUTS\"\n"
               ".TP\n"
               ".B \\-\\-not\\-an\\-option\n"
            << QStringList{"--capture", "--help", "-h"} << QStringList{};
        QTest::newRow("commands and their options")
            << ".SH COMMANDS\n"
               ".TP\n"
               ".B check \\fICODE\\fP [\\-\\-json]\n"
               "Check.\n"
               ".TP\n"
               "\\fBconvert\\fR \\fIFILE\\fR\n"
               ".SH OPTIONS\n"
               ".TP\n"
               ".B \\-\\-json\n"
            << QStringList{"--json"} << QStringList{"check", "convert"};
        QTest::newRow("a page without either section") << ".SH NAME\nchromwick \\- colours\n"
                                                       << QStringList{} << QStringList{};
    }
    void readsTheManualPage() {
        QFETCH(QString, roff);
        QFETCH(QStringList, options);
        QFETCH(QStringList, commands);
        const UsageLists lists = usageOfManualPage(roff);
        QCOMPARE(lists.options, options);
        QCOMPARE(lists.commands, commands);
    }

    void saysWhatIsMissingWhere_data() {
        QTest::addColumn<QStringList>("helpOptions");
        QTest::addColumn<QStringList>("helpCommands");
        QTest::addColumn<QStringList>("pageOptions");
        QTest::addColumn<QStringList>("pageCommands");
        QTest::addColumn<QStringList>("expected"); // the lines before the two summary lines
        QTest::newRow("option missing from the page")
            << QStringList{"--help", "--json"} << QStringList{} << QStringList{"--help"}
            << QStringList{}
            << QStringList{"option '--json' is in 'chromwick --help' but not in chromwick.1: "
                           "add a .TP entry for it under .SH OPTIONS"};
        QTest::newRow("option only in the page")
            << QStringList{"--help"} << QStringList{} << QStringList{"--help", "--old"}
            << QStringList{}
            << QStringList{"option '--old' is in chromwick.1 (.SH OPTIONS) but not in 'chromwick "
                           "--help': remove it from the page, or the program lost it"};
        QTest::newRow("commands both ways")
            << QStringList{} << QStringList{"check", "gradient"} << QStringList{}
            << QStringList{"check", "contrast"}
            << QStringList{"command 'gradient' is in 'chromwick --help' but not in chromwick.1: "
                           "add a .TP entry for it under .SH COMMANDS",
                           "command 'contrast' is in chromwick.1 (.SH COMMANDS) but not in "
                           "'chromwick --help': remove it from the page, or the program lost it"};
    }
    void saysWhatIsMissingWhere() {
        QFETCH(QStringList, helpOptions);
        QFETCH(QStringList, helpCommands);
        QFETCH(QStringList, pageOptions);
        QFETCH(QStringList, pageCommands);
        QFETCH(QStringList, expected);
        const QStringList lines = usageDifferences({helpOptions, helpCommands},
                                                   {pageOptions, pageCommands}, "chromwick.1");
        QCOMPARE(lines.mid(0, lines.size() - 2), expected);
        QVERIFY(lines.size() == expected.size() + 2);
    }

    void agreeingListsHaveNoDifferences() {
        const UsageLists lists{{"--help", "-h"}, {"check"}};
        QCOMPARE(usageDifferences(lists, lists, "chromwick.1"), QStringList{});
    }

    // The real program's --help against the page that is installed.
    void manualPageMatchesHelp() {
        QProcess program;
        program.start(CHROMWICK_BINARY, {"--help"});
        QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));
        QCOMPARE(program.exitCode(), 0);
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        QFile page(CHROMWICK_MANPAGE);
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.errorString()));
        const QString roff = QString::fromUtf8(page.readAll());

        const UsageLists ofHelp = usageOfHelp(help);
        const UsageLists ofPage = usageOfManualPage(roff);
        // The reader found the options every version has (so that agreeing is not agreeing on
        // nothing).
        for (const char* option : {"--help", "-h", "--version"})
            QVERIFY2(ofHelp.options.contains(option), qPrintable(help));
        const QStringList differences =
            usageDifferences(ofHelp, ofPage, QStringLiteral("resources/chromwick.1"));
        QVERIFY2(differences.isEmpty(), qPrintable("\n" + differences.join("\n")));
    }
};

QTEST_MAIN(TestManPage)
#include "test_manpage.moc"
