// The settings file through the real window: a long kept list.
#include "app/controls/colourlistbox.h"
#include "app/pages/preview/previewpage.h"
#include "formfixture.h"
#include "store/linetext.h"
#include "store/settingsfile.h"

#include <QScrollBar>
#include <QSignalSpy>

namespace {

const QStringList kGoodLines = {"1", "0", "1", "0", "2",      "1", "Courier New", "12",
                                "3", "1", "1", "1", "FF0000", "",  "12345"};

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString settingsPathIn(const QTemporaryDir& dir) {
    return dir.filePath("chromwick2.preview");
}

} // namespace

class TestSettingsFiles : public QObject {
    Q_OBJECT
private slots:
    // The kept list arrives in one step: one update of the list's scroll range, not one for
    // each entry.
    void aLongListArrivesInOneStep() {
        FormFixture f(false);
        QStringList lines = kGoodLines.mid(0, 12);
        QStringList entries;
        for (int i = 0; i < 5000; ++i)
            entries << QString::asprintf("%06X", i * 3);
        QVERIFY(
            writeBytes(settingsPathIn(f.programFolder), chromwick::writeLineText(lines + entries)));
        QSignalSpy ranges(f.form->TabSheet2->ColorBox1->verticalScrollBar(),
                          &QScrollBar::rangeChanged);
        f.form->FormShow();
        QCOMPARE(f.seam.boxes.size(), 0);
        QCOMPARE(ranges.count(), 1);
        QCOMPARE(f.form->TabSheet2->entries(), entries);
        QCOMPARE(f.form->TabSheet2->ColorBox1->count(), 5000);
    }
};

QTEST_MAIN(TestSettingsFiles)
#include "test_settingsfiles.moc"
