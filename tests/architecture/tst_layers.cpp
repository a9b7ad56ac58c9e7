// The layers of the source tree: what may include what, and no include cycles between
// components. A small tree of its own shows that the checks do find a breach.
#include "includegraph.h"

#include <QTemporaryDir>
#include <QTest>

class TestLayers : public QObject {
    Q_OBJECT

    static QStringList breachesOf(const layers::SourceTree& tree) {
        // The check runs per file rather than per component, so each breach names the including
        // file, as in "app/pages/p/page.cpp includes app/frame/w"; the targets are already
        // components.
        QStringList breaches;
        for (auto it = tree.includesOfFile.begin(); it != tree.includesOfFile.end(); ++it) {
            const QString from = layers::layerOf(layers::componentOf(it.key()));
            for (const QString& target : it.value())
                if (!layers::mayInclude(from, layers::layerOf(target)))
                    breaches.append(it.key() + " includes " + target);
        }
        return breaches;
    }

    static void writeFile(const QString& root, const QString& path, const QByteArray& text) {
        // Creates the subfolders first, with path taken relative to root.
        QDir(root).mkpath(QFileInfo(path).path());
        QFile file(QDir(root).filePath(path));
        // On failure QVERIFY returns only from this helper, and the test carries on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private slots:
    void everySourceBelongsToALayer() {
        const layers::SourceTree tree = layers::readSourceTree(CHROMWICK_SOURCE_ROOT);
        // Requiring more than ten files guards against a wrong CHROMWICK_SOURCE_ROOT, where an
        // empty tree would pass the loop below with nothing checked.
        QVERIFY(tree.includesOfFile.size() > 10);
        for (const QString& file : tree.includesOfFile.keys())
            QVERIFY2(!layers::layerOf(layers::componentOf(file)).isEmpty(), qPrintable(file));
    }

    void includesFollowTheLayers() {
        const QStringList breaches = breachesOf(layers::readSourceTree(CHROMWICK_SOURCE_ROOT));
        // The failure message lists every breach, one per line.
        QVERIFY2(breaches.isEmpty(), qPrintable(breaches.join('\n')));
    }

    void noIncludeCycles() {
        // Cycles are counted between components, and readSourceTree drops an edge from a component
        // to itself, so a header and its own source including each other never count.
        const auto cycles =
            layers::includeCycles(layers::readSourceTree(CHROMWICK_SOURCE_ROOT).graph);
        QStringList shown;
        for (const QStringList& cycle : cycles)
            shown.append(cycle.join(" -> "));
        QVERIFY2(cycles.isEmpty(), qPrintable(shown.join('\n')));
    }

    void layerRules_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        // Each row is a direct call of mayInclude; "control uses core" is allowed because the to
        // == "core" check comes before the check that refuses everything from controls.
        QTest::newRow("control uses core") << "controls"
                                           << "core" << true;
        QTest::newRow("control uses a page") << "controls"
                                             << "page:preview" << false;
        QTest::newRow("control uses the frame") << "controls"
                                                << "frame" << false;
        QTest::newRow("page uses controls") << "page:preview"
                                            << "controls" << true;
        QTest::newRow("page uses capture") << "page:othercolours"
                                           << "capture" << true;
        QTest::newRow("page uses its host") << "page:preview"
                                            << "pagehost" << true;
        QTest::newRow("page uses the frame") << "page:preview"
                                             << "frame" << false;
        // "page:othercolours" and "page:preview" are different layers, so the from == to rule does
        // not apply and the page branch refuses the include.
        QTest::newRow("page uses another page") << "page:othercolours"
                                                << "page:preview" << false;
        QTest::newRow("host uses a page") << "pagehost"
                                          << "page:preview" << false;
        QTest::newRow("capture uses controls") << "capture"
                                               << "controls" << false;
        QTest::newRow("frame uses a page") << "frame"
                                           << "page:safecolours" << true;
        // The frame may include any layer but main.
        QTest::newRow("frame uses main") << "frame"
                                         << "main" << false;
        QTest::newRow("core uses controls") << "core"
                                            << "controls" << false;
    }
    void layerRules() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        QCOMPARE(layers::mayInclude(from, to), allowed);
    }

    // A tree where a control includes the frame, and a page and the frame include each other.
    void breachesAndCyclesAreFound() {
        QTemporaryDir root;
        // grid.h is in layer "controls" (three parts under app) and page.cpp is in "page:p" (four
        // parts under app/pages). Both include the frame, which gives one breach each, while w.cpp
        // including the page is allowed.
        writeFile(root.path(), "app/controls/grid.h", "#pragma once\n#include \"app/frame/w.h\"\n");
        writeFile(root.path(), "app/frame/w.h", "#pragma once\n");
        writeFile(root.path(), "app/frame/w.cpp", "#include \"app/pages/p/page.h\"\n");
        writeFile(root.path(), "app/pages/p/page.h", "#pragma once\n");
        writeFile(root.path(), "app/pages/p/page.cpp", "#include \"app/frame/w.h\"\n");
        const layers::SourceTree tree = layers::readSourceTree(root.path());
        // Breaches come in the map's file order, so grid.h comes before page.cpp.
        QCOMPARE(breachesOf(tree), QStringList({"app/controls/grid.h includes app/frame/w",
                                                "app/pages/p/page.cpp includes app/frame/w"}));
        const auto cycles = layers::includeCycles(tree.graph);
        QCOMPARE(cycles.size(), 1);
        // The search starts at grid, reaches w and then the page, whose edge back to w finds the
        // one cycle; it is listed from w and closed by w again. After that w is marked done, so
        // the same loop is not found twice.
        QCOMPARE(cycles.first(), QStringList({"app/frame/w", "app/pages/p/page", "app/frame/w"}));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
