// The list's storage: many entries arrive in one step with one update of the scroll range, and
// the entries, flags and caret read back as they were given.
#include "app/controls/colourlistbox.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Six-digit upper-case hex of each integer from first on. For example, codes(100, 2) gives
// "000064" and "000065", so the text of each entry also shows its index.
QStringList codes(int first, int count) {
    QStringList texts;
    for (int i = first; i < first + count; ++i)
        texts << QString::asprintf("%06X", i);
    return texts;
}

} // namespace

class TestColourListBox : public QObject {
    Q_OBJECT
private slots:
    void appendsManyInOneStep_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("added");
        QTest::newRow("to an empty list") << 0 << 3000;
        QTest::newRow("to a list with entries") << 5 << 3000;
        QTest::newRow("nothing") << 5 << 0;
    }
    void appendsManyInOneStep() {
        QFETCH(int, before);
        QFETCH(int, added);
        ColourListBox list;
        list.setMultiSelect(true);
        list.resize(140, 294);
        for (const QString& text : codes(0, before))
            list.append(text);
        // Index 1 exists only with two or more entries. The mark and caret set here must outlast
        // the bulk append.
        if (before > 1) {
            list.setSelected(1, true);
            list.setCurrentIndex(1);
        }
        // The spy starts after the one-by-one appends, so only range changes from the bulk append
        // are counted.
        QSignalSpy ranges(list.verticalScrollBar(), &QScrollBar::rangeChanged);
        list.append(chromwick::TextList(codes(before, added)));
        // A bulk append changes the range once, however many entries it adds; adding none leaves
        // it alone.
        QCOMPARE(ranges.count(), added > 0 ? 1 : 0);
        QCOMPARE(list.count(), before + added);
        QCOMPARE(list.entries(), codes(0, before + added));
        // With fewer than three entries firstEntries gives only those there, so the empty list
        // gives an empty result.
        QCOMPARE(list.firstEntries(3), codes(0, std::min(3, before + added)));
        QCOMPARE(list.selectionCount(), before > 1 ? 1 : 0);
        QCOMPARE(list.currentIndex(), before > 1 ? 1 : -1);
        // One flag for each entry, the new ones included.
        QCOMPARE(list.state().selected.size(), std::size_t(before + added));
    }

    // Packed or as strings, replacing the entries drops the marks and sets the range once.
    void replacesEveryEntry_data() {
        QTest::addColumn<bool>("packed");
        QTest::addColumn<int>("count");
        QTest::newRow("packed") << true << 3000;
        QTest::newRow("strings") << false << 3000;
        QTest::newRow("packed, none") << true << 0;
    }
    void replacesEveryEntry() {
        QFETCH(bool, packed);
        QFETCH(int, count);
        ColourListBox list;
        list.setMultiSelect(true);
        list.resize(140, 294);
        list.setEntries(codes(100, 50)); // more than the list shows: a scroll range
        list.setSelected(1, true);
        list.setCurrentIndex(3);
        // Fifty entries give a nonzero range, so replacing them with 3000 or with none changes it,
        // exactly once either way.
        QSignalSpy ranges(list.verticalScrollBar(), &QScrollBar::rangeChanged);
        if (packed)
            list.setEntries(chromwick::TextList(codes(0, count)));
        else
            list.setEntries(codes(0, count));
        QCOMPARE(ranges.count(), 1);
        QCOMPARE(list.entries(), codes(0, count));
        QCOMPARE(list.selectionCount(), 0);
        QCOMPARE(list.currentIndex(), -1);
        // One zero flag for each new entry: no mark carries over by index.
        QCOMPARE(list.selectedFlags(), std::vector<char>(std::size_t(count), 0));
    }

    void givesItsStateOutAndTakesItBack() {
        ColourListBox list;
        list.setMultiSelect(true);
        // An empty entry is kept as it is, in its place.
        list.setEntries({"AA0000", "", "00BB00", "0000CC"});
        list.setSelected(0, true);
        list.setSelected(2, true);
        list.setCurrentIndex(2);
        const ListState seen = list.state();
        QCOMPARE(seen.entries, QStringList({"AA0000", "", "00BB00", "0000CC"}));
        QCOMPARE(seen.selected, std::vector<char>({1, 0, 1, 0}));
        QCOMPARE(seen.current, 2);

        // takeState moves the entries out, leaving the list empty and unmarked.
        ListState taken = list.takeState();
        QCOMPARE(list.count(), 0);
        QCOMPARE(list.selectionCount(), 0);
        QCOMPARE(taken.entries, seen.entries);
        // Moving the first entry to the end gives "", 00BB00, 0000CC, AA0000; the new flags mark
        // positions 1 and 3.
        taken.entries.move(0, 3);
        taken.selected = {0, 1, 0, 1};
        list.setState(std::move(taken));
        QCOMPARE(list.entries(), QStringList({"", "00BB00", "0000CC", "AA0000"}));
        QCOMPARE(list.selectionCount(), 2);
        QVERIFY(list.isSelected(1) && list.isSelected(3));
        // The caret comes back from the taken state's current index, still 2.
        QCOMPARE(list.currentIndex(), 2);
        QCOMPARE(list.entry(3), QString("AA0000"));
        // An index past the end, or a negative one, reads as an empty string, not as a failure.
        QCOMPARE(list.entry(4), QString());
        QCOMPARE(list.entry(-1), QString());
    }
};

QTEST_MAIN(TestColourListBox)
#include "test_colourlistbox.moc"
