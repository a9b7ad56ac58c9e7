// The preview list's drop-and-reorder and delete rules, on plain data.
#include "app/pages/preview/listreorder.h"
#include "app/pages/preview/multiselecttext.h"

#include <QtTest>
#include <algorithm>

namespace {

// Entries are single letters: "ABCDEF" stands for six entries; `selected` names the selected ones.
ListState stateOf(const QString& letters, const QString& selected, QChar current) {
    ListState state;
    for (QChar letter : letters) {
        state.entries.append(QString(letter));
        // The selection is a char flag per entry, parallel to `entries`: 1 means selected.
        state.selected.push_back(selected.contains(letter) ? 1 : 0);
    }
    // indexOf gives -1 for a letter not in the list, so passing 'Z' builds a state with no current
    // entry.
    state.current = int(letters.indexOf(current));
    return state;
}

// With single-letter entries, joining them gives back the letters string, so states compare as
// plain strings.
QString lettersOf(const ListState& state) {
    return state.entries.join(QString());
}

QString selectedOf(const ListState& state) {
    // Collects the selected letters in list order. It is empty both when nothing is selected and
    // after a drop that clears the selection.
    QString letters;
    for (int i = 0; i < int(state.entries.size()); ++i) {
        if (state.selected[i])
            letters += state.entries.at(i);
    }
    return letters;
}

// `to` is an index into the string after the removal. Moving 2 to 4 in "ABCDEF" gives "ABDEF" and
// then "ABDECF", the result the "single move down" row expects.
void moveTo(QString& s, int from, int to) {
    const QChar ch = s.at(from);
    s.remove(from, 1);
    s.insert(to, ch);
}

// The block drop as a sequence of single moves, index by index.
QString blockDropByIndexSteps(QString s, const std::vector<int>& sel, int current, int target) {
    const int k = int(sel.size());
    // Target above the current entry: the selected indexes are taken from last to first. Each
    // earlier insert at `target` pushes the remaining selected entries one place down, hence `+
    // n`. For "DE" = {3,4} to 1: E goes to 1 giving "AEBCDF", then index 3+1 = 4 (D) goes to 1
    // giving "ADEBCF".
    if (target < current) {
        for (int n = 0; n < k; ++n)
            moveTo(s, sel[k - 1 - n] + n, target);
    } else {
        // Target at or below the current entry: the selected indexes are taken in order. Each
        // earlier removal pulls the later ones one place up, hence `- j`. For "BC" = {1,2} to 4:
        // "ACDEBF", then index 2-1 = 1 (C) goes to 4 giving "ADEBCF".
        for (int j = 0; j < k; ++j)
            moveTo(s, sel[j] - j, target);
    }
    return s;
}

} // namespace

class TestPreviewReorder : public QObject {
    Q_OBJECT
private slots:
    void drop_data();
    void drop();
    void neverLosesOrDuplicatesEntries();
    void blockDropMatchesSingleMovesWhenAllOnOneSide();
    void dropOutsideTheListChangesNothing();
    void removeSelected_data();
    void removeSelected();
    void multiSelectText_data();
    void multiSelectText();
    void packedTextsFollowTheSameOrder();
    void onlyTheRunThatChangesIsRearranged_data();
    void onlyTheRunThatChangesIsRearranged();
};

// `labelled` counts the entries at the top of the list. In the single-drop rows the current and
// target entries swap places when either index is below that count, and otherwise the current
// entry is moved. For example, E (4) onto 0 with 2 labelled gives "EBCDAF", while E onto 2 with 2
// labelled is an ordinary move.
void TestPreviewReorder::drop_data() {
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QChar>("current");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("labelled");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("selectedAfter");

    // Single drops: the current entry goes.
    QTest::newRow("single move down") << "ABCDEF"
                                      << "C" << QChar('C') << 4 << 2 << "ABDECF"
                                      << "";
    QTest::newRow("single move up") << "ABCDEF"
                                    << "E" << QChar('E') << 2 << 2 << "ABECDF"
                                    << "";
    QTest::newRow("single on labelled target swaps") << "ABCDEF"
                                                     << "E" << QChar('E') << 0 << 2 << "EBCDAF"
                                                     << "";
    QTest::newRow("labelled current swaps") << "ABCDEF"
                                            << "B" << QChar('B') << 4 << 2 << "AECDBF"
                                            << "";
    QTest::newRow("on itself, nothing labelled: no move, still selected")
        << "ABCDEF"
        << "C" << QChar('C') << 2 << 0 << "ABCDEF"
        << "C";
    QTest::newRow("on itself while labelled") << "ABCDEF"
                                              << "A" << QChar('A') << 0 << 2 << "ABCDEF"
                                              << "";
    QTest::newRow("no selection: the current entry goes") << "ABCDEF"
                                                          << "" << QChar('C') << 4 << 0 << "ABDECF"
                                                          << "";
    // Fewer than two selected makes a single drop. A selected entry other than the dragged one
    // keeps its mark, whereas a drop of the selected current entry clears it, except the "on
    // itself" drop with nothing labelled.
    QTest::newRow("one other entry selected stays selected")
        << "ABCDEF"
        << "E" << QChar('C') << 0 << 0 << "CABDEF"
        << "E";
    QTest::newRow("swap leaves a third selected entry") << "ABCDEF"
                                                        << "F" << QChar('D') << 1 << 2 << "ADCBEF"
                                                        << "F";
    QTest::newRow("single onto last entry") << "ABCDEF"
                                            << "B" << QChar('B') << 5 << 0 << "ACDEFB"
                                            << "";
    // Block drops: labels play no part.
    QTest::newRow("block down") << "ABCDEF"
                                << "BC" << QChar('C') << 4 << 2 << "ADEBCF"
                                << "";
    QTest::newRow("block up") << "ABCDEF"
                              << "DE" << QChar('E') << 1 << 2 << "ADEBCF"
                              << "";
    QTest::newRow("block onto the last entry") << "ABCDEF"
                                               << "BC" << QChar('B') << 5 << 0 << "ADEFBC"
                                               << "";
    QTest::newRow("block onto the first entry") << "ABCDEF"
                                                << "DE" << QChar('D') << 0 << 4 << "DEABCF"
                                                << "";
    // Block drops gather every selected entry into one run, keeping list order, and clear the
    // selection. Whether the run lands before or after the target entry follows whether the
    // current entry was below or above the target.
    QTest::newRow("scattered block up") << "ABCDEF"
                                        << "DF" << QChar('F') << 1 << 0 << "ADFBCE"
                                        << "";
    QTest::newRow("block whose target is selected") << "ABCDEF"
                                                    << "BD" << QChar('D') << 1 << 0 << "ABDCEF"
                                                    << "";
    // Current E is below the target C, so the run "BE" goes in before C: "ABECDF". In the next row
    // current B is above C, so the run goes in after it: "ACBEDF".
    QTest::newRow("block on both sides, current below target")
        << "ABCDEF"
        << "BE" << QChar('E') << 2 << 0 << "ABECDF"
        << "";
    QTest::newRow("block on both sides, current above target")
        << "ABCDEF"
        << "BE" << QChar('B') << 2 << 0 << "ACBEDF"
        << "";
    // The current entry F is not selected yet still sets the direction: the run "AB" lands before
    // D and F stays where it was.
    QTest::newRow("current unselected on the other side")
        << "ABCDEF"
        << "AB" << QChar('F') << 3 << 0 << "CABDEF"
        << "";
    QTest::newRow("whole list selected") << "ABCDEF"
                                         << "ABCDEF" << QChar('C') << 5 << 0 << "ABCDEF"
                                         << "";
}

void TestPreviewReorder::drop() {
    QFETCH(QString, entries);
    QFETCH(QString, selected);
    QFETCH(QChar, current);
    QFETCH(int, target);
    QFETCH(int, labelled);
    QFETCH(QString, expected);
    QFETCH(QString, selectedAfter);

    // dropEntries changes the state in place: entries, selection flags and current index.
    ListState state = stateOf(entries, selected, current);
    dropEntries(state, target, labelled);
    QCOMPARE(lettersOf(state), expected);
    QCOMPARE(selectedOf(state), selectedAfter);
    // The caret follows the entry that was dragged.
    QVERIFY(state.current >= 0);
    QCOMPARE(state.entries.at(state.current), QString(current));
}

// Every list of up to seven entries, every selection, current entry, target and label count.
void TestPreviewReorder::neverLosesOrDuplicatesEntries() {
    // For sizes 1 to 7 this tries every selection mask, current entry, target and label count from
    // 0 to 3, and checks each case.
    const QString all = "ABCDEFG";
    for (int size = 1; size <= 7; ++size) {
        const QString letters = all.left(size);
        for (int mask = 0; mask < (1 << size); ++mask) {
            QString selected;
            for (int i = 0; i < size; ++i) {
                if (mask & (1 << i))
                    selected += letters.at(i);
            }
            for (int c = 0; c < size; ++c) {
                for (int t = 0; t < size; ++t) {
                    for (int labelled = 0; labelled <= 3; ++labelled) {
                        ListState state = stateOf(letters, selected, letters.at(c));
                        dropEntries(state, t, labelled);
                        // Sorting the result and comparing it with the input letters proves it is
                        // a permutation: nothing lost or duplicated.
                        QString sorted = lettersOf(state);
                        std::sort(sorted.begin(), sorted.end());
                        QCOMPARE(sorted, letters);
                        QCOMPARE(int(state.selected.size()), size);
                        // The current index still points at the dragged letter after every drop.
                        QCOMPARE(state.entries.at(state.current), QString(letters.at(c)));
                        if (selected.size() >= 2) {
                            // The block stays together and in its order.
                            QVERIFY2(
                                lettersOf(state).contains(selected),
                                qPrintable(letters + " " + selected + " -> " + lettersOf(state)));
                            // A block drop of two or more entries always leaves no entry selected.
                            QCOMPARE(selectedOf(state), QString());
                        }
                    }
                }
            }
        }
    }
}

// When the selection and the current entry lie on one side of the target (the target may be
// one of the selected), the block drop equals moving the entries one at a time by index.
void TestPreviewReorder::blockDropMatchesSingleMovesWhenAllOnOneSide() {
    // Sizes start at 2 because the block path needs at least two selected entries. Masks with
    // fewer are skipped below.
    const QString all = "ABCDEFGH";
    int compared = 0;
    for (int size = 2; size <= 8; ++size) {
        const QString letters = all.left(size);
        for (int mask = 0; mask < (1 << size); ++mask) {
            std::vector<int> sel;
            QString selected;
            for (int i = 0; i < size; ++i) {
                if (mask & (1 << i)) {
                    sel.push_back(i);
                    selected += letters.at(i);
                }
            }
            if (sel.size() < 2)
                continue;
            for (int c = 0; c < size; ++c) {
                for (int t = 0; t < size; ++t) {
                    // allBelow: every selected index is at or past the target and the current
                    // entry is strictly past it. allAbove: every selected index is at or before
                    // the target and the current entry is too. Either way the target itself may be
                    // selected.
                    const bool allBelow = sel.front() >= t && c > t;
                    const bool allAbove = sel.back() <= t && c <= t;
                    if (!allBelow && !allAbove)
                        continue;
                    ListState state = stateOf(letters, selected, letters.at(c));
                    dropEntries(state, t, 0);
                    // Label count 0 is enough here, since labels play no part in block drops.
                    QCOMPARE(lettersOf(state), blockDropByIndexSteps(letters, sel, c, t));
                    ++compared;
                }
            }
        }
    }
    // Guards the filters above against skipping nearly every case, which would let the comparison
    // pass by never running.
    QVERIFY(compared > 1000);
}

void TestPreviewReorder::dropOutsideTheListChangesNothing() {
    // -1 and 6 both fall outside a six-entry list. Neither the order nor the selection may change.
    for (int target : {-1, 6}) {
        ListState state = stateOf("ABCDEF", "BC", QChar('C'));
        dropEntries(state, target, 0);
        QCOMPARE(lettersOf(state), QString("ABCDEF"));
        QCOMPARE(selectedOf(state), QString("BC"));
    }
    // With no current entry (index -1), even an in-range drop changes nothing.
    ListState noCurrent = stateOf("ABCDEF", "BC", QChar('Z'));
    dropEntries(noCurrent, 1, 0);
    QCOMPARE(lettersOf(noCurrent), QString("ABCDEF"));
}

// In these rows the caret lands on the index of the first removed entry, capped at the new last
// index, and is -1 once the list is empty. Removing {1,3} from "ABCDEF" puts it on 1 (C). Removing
// "EF" caps it at 3 (D).
void TestPreviewReorder::removeSelected_data() {
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QChar>("current");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("currentAfter");

    QTest::newRow("scattered") << "ABCDEF"
                               << "BD" << QChar('D') << "ACEF" << 1;
    QTest::newRow("all") << "ABCDEF"
                         << "ABCDEF" << QChar('A') << "" << -1;
    QTest::newRow("none: the caret stays") << "ABCDEF"
                                           << "" << QChar('E') << "ABCDEF" << 4;
    QTest::newRow("the last ones") << "ABCDEF"
                                   << "EF" << QChar('F') << "ABCD" << 3;
    QTest::newRow("the first") << "ABCDEF"
                               << "A" << QChar('A') << "BCDEF" << 0;
}

void TestPreviewReorder::removeSelected() {
    QFETCH(QString, entries);
    QFETCH(QString, selected);
    QFETCH(QChar, current);
    QFETCH(QString, expected);
    QFETCH(int, currentAfter);

    ListState state = stateOf(entries, selected, current);
    removeSelectedEntries(state);
    QCOMPARE(lettersOf(state), expected);
    // Removal also clears the selection and shrinks the flag vector to the new length.
    QCOMPARE(selectedOf(state), QString());
    QCOMPARE(int(state.selected.size()), int(expected.size()));
    QCOMPARE(state.current, currentAfter);
}

void TestPreviewReorder::multiSelectText_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("expected");

    const QStringList rgb{"FF0000", "00FF00", "0000FF"};
    QTest::newRow("three") << rgb << QList<int>{0, 1, 2} << "#FF0000 /* #00FF00 #0000FF */";
    QTest::newRow("first two") << rgb << QList<int>{0, 1} << "#FF0000 /* #00FF00 */";
    QTest::newRow("apart, in list order") << rgb << QList<int>{0, 2} << "#FF0000 /* #0000FF */";
    QTest::newRow("texts as stored")
        << QStringList{"abc", "", "12345678"} << QList<int>{0, 1, 2} << "#abc /* # #12345678 */";
}

// Plain and packed texts give the same copy text.
void TestPreviewReorder::multiSelectText() {
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, selected);
    QFETCH(QString, expected);

    std::vector<char> flags(entries.size(), 0);
    for (int i : selected)
        flags[i] = 1;
    // `::` picks the free function, not this test slot of the same name. The second call runs the
    // same flags over a chromwick::TextList built from the plain list.
    QCOMPARE(::multiSelectText(entries, flags, " "), expected);
    QCOMPARE(::multiSelectText(chromwick::TextList(entries), flags, " "), expected);
}

// The order a rule gives, applied to packed texts (as the list control keeps them), equals the
// rule applied to plain texts: every drop and removal on lists of up to six entries whose texts
// differ in length.
void TestPreviewReorder::packedTextsFollowTheSameOrder() {
    // The texts differ in length and include an empty one, so any entry placed in the wrong slot
    // changes the compared strings.
    const QStringList all{"A", "", "CCC", "DD", "EEEEE", "F"};
    for (int size = 1; size <= 6; ++size) {
        const QStringList texts = all.mid(0, size);
        for (int mask = 0; mask < (1 << size); ++mask) {
            std::vector<char> flags(std::size_t(size), 0);
            for (int i = 0; i < size; ++i)
                flags[std::size_t(i)] = (mask >> i) & 1;
            for (int c = 0; c < size; ++c) {
                // The check runs a rule on the flags and current index alone, then applies the
                // returned range [first, last) and its order to the packed list. An empty range
                // leaves it as it is. The packed texts, flags and current index must all match
                // what the plain rule produced.
                const auto check = [&](const auto& rule, const ListState& plain) {
                    ListMarks marks{flags, c};
                    const ListRearrangement change = rule(marks);
                    chromwick::TextList packed(texts);
                    if (change.first < change.last)
                        packed.reorderRange(change.first, change.last, change.order);
                    QCOMPARE(packed.toStringList(), plain.entries);
                    QCOMPARE(marks.selected, plain.selected);
                    QCOMPARE(marks.current, plain.current);
                };
                for (int t = 0; t < size; ++t) {
                    for (int labelled = 0; labelled <= 2; ++labelled) {
                        ListState plain{texts, flags, c};
                        dropEntries(plain, t, labelled);
                        check([&](ListMarks& m) { return dropOrder(m, t, labelled); }, plain);
                    }
                }
                // Removal does not depend on a target, so it is checked once per selection and
                // current entry, outside the target loop.
                ListState plain{texts, flags, c};
                removeSelectedEntries(plain);
                check([](ListMarks& m) { return removalOrder(m); }, plain);
            }
        }
    }
}

// first and last bound the half-open run the drop rewrites. 0 and 0 mean nothing changes. Moving 2
// to 5 touches indexes 2 to 5, giving 2 and 6. The scattered block {5,7} moved to 1 spans 1 to 7,
// giving 1 and 8.
void TestPreviewReorder::onlyTheRunThatChangesIsRearranged_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // Ten entries, none labelled.
    QTest::newRow("single move down") << "" << 2 << 5 << 2 << 6;
    QTest::newRow("single move up") << "" << 7 << 3 << 3 << 8;
    QTest::newRow("single on itself") << "" << 4 << 4 << 0 << 0;
    QTest::newRow("block down") << "23" << 3 << 6 << 2 << 7;
    QTest::newRow("block up, apart") << "57" << 7 << 1 << 1 << 8;
}

// A drop near the top of a long list moves the entries between, not the list.
void TestPreviewReorder::onlyTheRunThatChangesIsRearranged() {
    QFETCH(QString, selected);
    QFETCH(int, current);
    QFETCH(int, target);
    QFETCH(int, first);
    QFETCH(int, last);
    // Ten unselected entries, then each digit of `selected` marks its index.
    ListMarks marks{std::vector<char>(10, 0), current};
    for (QChar index : selected)
        marks.selected[std::size_t(index.digitValue())] = 1;
    const ListRearrangement change = dropOrder(marks, target, 0);
    QCOMPARE(change.first, first);
    QCOMPARE(change.last, last);
    // The order holds exactly one index per position in the run, so positions outside [first,
    // last) are left alone.
    QCOMPARE(int(change.order.size()), last - first);
}

QTEST_GUILESS_MAIN(TestPreviewReorder)
#include "test_previewreorder.moc"
