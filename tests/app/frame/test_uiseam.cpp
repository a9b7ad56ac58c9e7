// Qt's own file dialogs behind the seam (offscreen: the widget dialog, no platform one): the filter
// left selected is reported, and a name typed without extension takes the selected filter's.
#include "app/frame/uiseam.h"
#include "store/palettefile.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Waits for the modal file dialog, lets `answer` fill it in, then accepts it.
void answerDialog(std::function<void(QFileDialog*)> answer) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
        QMetaObject::invokeMethod(dialog, "accept"); // as the Save or Open button does
    });
    poll->start(10);
}

// Picks a filter from the dialog's own drop-down with the keyboard, as a user does.
void chooseFilter(QFileDialog* dialog, int index) {
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    QVERIFY(types);
    QCOMPARE(types->currentIndex(), 0);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(types, Qt::Key_Down);
    QCOMPARE(types->currentIndex(), index);
}

void typeName(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(edit);
    edit->setText(name);
}

} // namespace

class TestUiSeam : public QObject {
    Q_OBJECT
private slots:
    void saveTakesTheChosenFiltersSuffix_data();
    void saveTakesTheChosenFiltersSuffix();
    void openReportsTheChosenFilter();
};

void TestUiSeam::saveTakesTheChosenFiltersSuffix_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("default filter") << 0 << "list"
                                    << "list.colours"
                                    << "colours list(*.colours)";
    QTest::newRow("gimp filter") << 1 << "list"
                                 << "list.gpl"
                                 << "GIMP palette(*.gpl)";
    QTest::newRow("css filter") << 2 << "list"
                                << "list.css"
                                << "CSS colours(*.css)";
    QTest::newRow("typed extension kept") << 1 << "list.css"
                                          << "list.css"
                                          << "GIMP palette(*.gpl)";
}

void TestUiSeam::saveTakesTheChosenFiltersSuffix() {
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    QtUiSeam seam;
    answerDialog([&](QFileDialog* dialog) {
        chooseFilter(dialog, filter);
        typeName(dialog, typed);
    });
    QString reported;
    const QString path =
        seam.saveFileName(nullptr, dir.path(), chromwick::paletteFilters(), "colours", &reported);
    QCOMPARE(QFileInfo(path).fileName(), saved);
    QCOMPARE(reported, chosen);
}

void TestUiSeam::openReportsTheChosenFilter() {
    QTemporaryDir dir;
    QtUiSeam seam;
    answerDialog([&](QFileDialog* dialog) {
        chooseFilter(dialog, 2);
        typeName(dialog, "site");
    });
    QString reported;
    const QString path =
        seam.openFileName(nullptr, dir.path(), chromwick::paletteFilters(), &reported);
    QCOMPARE(QFileInfo(path).fileName(), QString("site"));
    QCOMPARE(reported, QString("CSS colours(*.css)"));
}

QTEST_MAIN(TestUiSeam)
#include "test_uiseam.moc"
