// Handlers run guarded: whatever a handler throws ends in the standard error box, and nothing
// ever leaves the guard, not even when the box itself fails.
#include "app/pages/preview/previewpage.h"
#include "formfixture.h"

#include <QAction>
#include <new>
#include <stdexcept>

namespace {

struct NotAnException {};

// A seam whose dialogs and boxes fail on request, after recording what they were asked.
class FailingSeam : public RecordingSeam {
public:
    bool failDialogs = false;
    bool failBoxes = false;
    void messageBox(QWidget* parent, BoxKind kind, const QString& caption,
                    const QString& text) override {
        RecordingSeam::messageBox(parent, kind, caption, text);
        if (failBoxes)
            throw std::runtime_error("the box failed");
    }
    QString openFileName(QWidget* parent, const QString& folder, const QString& filter,
                         QString* chosenFilter) override {
        RecordingSeam::openFileName(parent, folder, filter, chosenFilter);
        if (failDialogs)
            throw std::bad_alloc();
        return {};
    }
};

} // namespace

class TestGuarded : public QObject {
    Q_OBJECT
private slots:
    void whatABodyThrowsEndsInTheBox_data() {
        QTest::addColumn<bool>("failBoxes");
        QTest::newRow("the box shows") << false;
        QTest::newRow("the box fails too") << true;
    }
    void whatABodyThrowsEndsInTheBox() {
        QFETCH(bool, failBoxes);
        FailingSeam seam;
        seam.failBoxes = failBoxes;
        MainWindow form(&seam);
        form.guarded([] { throw std::runtime_error("first"); });
        form.guarded([] { throw NotAnException{}; });
        form.guarded([] { throw 42; });
        QCOMPARE(seam.texts(), QStringList({"first", "Unknown error", "Unknown error"}));
        for (const ShownBox& box : seam.boxes)
            QCOMPARE(box.kind, UiSeam::BoxKind::Error);
    }

    // Through Qt's signals: a command whose dialog fails shows the box, and when the box fails
    // as well the program goes on all the same.
    void aFailingCommandNeverUnwindsThroughQt_data() {
        QTest::addColumn<bool>("failBoxes");
        QTest::newRow("the box shows") << false;
        QTest::newRow("the box fails too") << true;
    }
    void aFailingCommandNeverUnwindsThroughQt() {
        QFETCH(bool, failBoxes);
        FailingSeam seam;
        seam.failDialogs = true;
        seam.failBoxes = failBoxes;
        MainWindow form(&seam);
        form.programFolder = QDir::tempPath();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.previewPage()->appendColour("FF0000");
        form.previewPage()->openListAction->trigger();
        form.previewPage()->openListAction->trigger();
        // Out of memory in words.
        const QString memory("There is not enough memory for this: the program could not get "
                             "the memory it needs.");
        QCOMPARE(seam.texts(), QStringList({memory, memory}));
        QCOMPARE(form.previewPage()->entries(), QStringList{"FF0000"});
        seam.failDialogs = false;
        seam.failBoxes = false;
        form.previewPage()
            ->openListAction->trigger(); // cancelled: nothing happens, nothing is shown
        QCOMPARE(seam.boxes.size(), 2);
    }
};

QTEST_MAIN(TestGuarded)
#include "test_guarded.moc"
