#include "app/pages/preview/listreorder.h"

#include <algorithm>
#include <numeric>

namespace {

// The indices first to last - 1 in order: the run of a rearrangement before it changes.
ListRearrangement unchangedRun(int first, int last) {
    ListRearrangement change{first, last, std::vector<int>(std::size_t(last - first))};
    std::iota(change.order.begin(), change.order.end(), first);
    return change;
}

// Moves entry `from` to index `to`: the others keep their order. The moved entry is unselected;
// a move onto its own index is no move and changes nothing, its selected flag included.
ListRearrangement moveEntry(ListMarks& marks, int from, int to) {
    if (from == to)
        return {};
    ListRearrangement change = unchangedRun(std::min(from, to), std::max(from, to) + 1);
    auto order = change.order.begin();
    auto flags = marks.selected.begin() + change.first;
    const int length = change.last - change.first;
    if (from < to) {
        std::rotate(order, order + 1, order + length);
        std::rotate(flags, flags + 1, flags + length);
    } else {
        std::rotate(order, order + length - 1, order + length);
        std::rotate(flags, flags + length - 1, flags + length);
    }
    marks.selected[std::size_t(to)] = 0;
    return change;
}

ListRearrangement swapTexts(ListMarks& marks, int a, int b) {
    marks.selected[std::size_t(a)] = 0;
    marks.selected[std::size_t(b)] = 0;
    if (a == b)
        return {};
    ListRearrangement change = unchangedRun(std::min(a, b), std::max(a, b) + 1);
    std::swap(change.order.front(), change.order.back());
    return change;
}

// The block of selected entries goes before entry `anchor` (its index in the old list; the
// size for "at the end"); every other entry keeps its order. Only the run from the first of the
// block and the anchor to the last of them changes; its length is all this costs.
ListRearrangement moveBlockBefore(ListMarks& marks, int anchor) {
    const int size = int(marks.selected.size());
    const auto isSelected = [&](int i) { return marks.selected[std::size_t(i)] != 0; };
    int first = 0;
    while (first < size && !isSelected(first))
        ++first;
    int last = size;
    while (last > 0 && !isSelected(last - 1))
        --last;
    first = std::min(first, anchor);
    last = std::max(last, anchor);
    ListRearrangement change{first, last, {}};
    change.order.reserve(std::size_t(last - first));
    for (int i = first; i < anchor; ++i)
        if (!isSelected(i))
            change.order.push_back(i);
    for (int i = first; i < last; ++i)
        if (isSelected(i))
            change.order.push_back(i);
    for (int i = anchor; i < last; ++i)
        if (!isSelected(i))
            change.order.push_back(i);
    if (marks.current >= first && marks.current < last) {
        const auto place = std::find(change.order.begin(), change.order.end(), marks.current);
        marks.current = first + int(place - change.order.begin());
    }
    std::fill(marks.selected.begin(), marks.selected.end(), 0);
    return change;
}

} // namespace

ListRearrangement dropOrder(ListMarks& marks, int target, int labelled) {
    const int size = int(marks.selected.size());
    const int current = marks.current;
    if (current < 0 || current >= size || target < 0 || target >= size)
        return {};
    const auto selectedCount =
        std::count_if(marks.selected.begin(), marks.selected.end(), [](char s) { return s != 0; });
    if (selectedCount < 2) {
        marks.current = target;
        if (current < labelled || target < labelled)
            return swapTexts(marks, current, target);
        return moveEntry(marks, current, target);
    }
    if (target < current) {
        int anchor = target;
        while (anchor < size && marks.selected[std::size_t(anchor)])
            ++anchor;
        return moveBlockBefore(marks, anchor);
    }
    int anchor = target;
    while (anchor >= 0 && marks.selected[std::size_t(anchor)])
        --anchor;
    return moveBlockBefore(marks, anchor + 1);
}

ListRearrangement removalOrder(ListMarks& marks) {
    const int size = int(marks.selected.size());
    const auto firstRemoved =
        std::find_if(marks.selected.begin(), marks.selected.end(), [](char s) { return s != 0; });
    if (firstRemoved == marks.selected.end())
        return {};
    ListRearrangement change{int(firstRemoved - marks.selected.begin()), size, {}};
    for (int i = change.first; i < size; ++i)
        if (!marks.selected[std::size_t(i)])
            change.order.push_back(i);
    const int left = change.first + int(change.order.size());
    marks.current = std::min(change.first, left - 1);
    marks.selected.assign(std::size_t(left), 0);
    return change;
}

void rearrange(QStringList& entries, const ListRearrangement& change) {
    QStringList run;
    run.reserve(qsizetype(change.order.size()));
    for (const int index : change.order)
        run.append(entries.at(index));
    for (qsizetype i = 0; i < run.size(); ++i)
        entries[change.first + i] = run.at(i);
    entries.remove(change.first + run.size(), change.last - change.first - run.size());
}

namespace {

// Runs a rule on the marks of plain list data and applies the order it gives to the texts.
template <typename Rule> void applyToState(ListState& list, Rule&& rule) {
    ListMarks marks{std::move(list.selected), list.current};
    const ListRearrangement change = rule(marks);
    rearrange(list.entries, change);
    list.selected = std::move(marks.selected);
    list.current = marks.current;
}

} // namespace

void dropEntries(ListState& list, int target, int labelled) {
    applyToState(list, [&](ListMarks& marks) { return dropOrder(marks, target, labelled); });
}

void removeSelectedEntries(ListState& list) {
    applyToState(list, [](ListMarks& marks) { return removalOrder(marks); });
}
