#include "app/pages/preview/listreorder.h"

#include <algorithm>

namespace {

// Moves entry `from` to index `to`: the others keep their order. The moved entry is unselected;
// a move onto its own index is no move and changes nothing, its selected flag included.
void moveEntry(ListState& list, int from, int to) {
    if (from == to)
        return;
    list.entries.move(from, to);
    auto first = list.selected.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    list.selected[to] = 0;
}

void swapTexts(ListState& list, int a, int b) {
    const QString text = list.entries.at(a);
    list.entries[a] = list.entries.at(b);
    list.entries[b] = text;
    list.selected[a] = 0;
    list.selected[b] = 0;
}

// The block of selected entries goes before entry `anchor` (its index in the old list; the
// size for "at the end"); every other entry keeps its order. Linear in the list's length.
void moveBlockBefore(ListState& list, int anchor) {
    const int size = int(list.entries.size());
    QStringList before, block, after;
    before.reserve(size);
    block.reserve(size);
    after.reserve(size);
    int currentPlace = -1; // 0 before, 1 in the block, 2 after; with its rank there
    int currentRank = 0;
    for (int i = 0; i < size; ++i) {
        QStringList& part = list.selected[i] ? block : (i < anchor ? before : after);
        if (i == list.current) {
            currentPlace = list.selected[i] ? 1 : (i < anchor ? 0 : 2);
            currentRank = int(part.size());
        }
        part.append(list.entries.at(i));
    }
    if (currentPlace == 1)
        list.current = int(before.size()) + currentRank;
    else if (currentPlace == 2)
        list.current = int(before.size() + block.size()) + currentRank;
    else
        list.current = currentRank;
    before.append(block);
    before.append(after);
    list.entries = std::move(before);
    std::fill(list.selected.begin(), list.selected.end(), 0);
}

} // namespace

void dropEntries(ListState& list, int target, int labelled) {
    const int size = int(list.entries.size());
    const int current = list.current;
    if (current < 0 || current >= size || target < 0 || target >= size)
        return;
    const auto selectedCount =
        std::count_if(list.selected.begin(), list.selected.end(), [](char s) { return s != 0; });
    if (selectedCount < 2) {
        if (current < labelled || target < labelled)
            swapTexts(list, current, target);
        else
            moveEntry(list, current, target);
        list.current = target;
        return;
    }
    if (target < current) {
        int anchor = target;
        while (anchor < size && list.selected[anchor])
            ++anchor;
        moveBlockBefore(list, anchor);
    } else {
        int anchor = target;
        while (anchor >= 0 && list.selected[anchor])
            --anchor;
        moveBlockBefore(list, anchor + 1);
    }
}

void removeSelectedEntries(ListState& list) {
    const int size = int(list.entries.size());
    QStringList kept;
    kept.reserve(size);
    int firstRemoved = -1;
    for (int i = 0; i < size; ++i) {
        if (!list.selected[i])
            kept.append(list.entries.at(i));
        else if (firstRemoved < 0)
            firstRemoved = i;
    }
    if (firstRemoved >= 0) {
        list.entries = std::move(kept);
        list.current = std::min(firstRemoved, int(list.entries.size()) - 1);
    }
    list.selected.assign(list.entries.size(), 0);
}
