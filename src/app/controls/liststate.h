#pragma once
// The entries of a list control as plain data: texts, selected flags and the caret.
#include <QStringList>
#include <vector>

struct ListState {
    QStringList entries;
    std::vector<char> selected; // one flag per entry
    int current = -1;           // the caret: -1 when there is none
};

// The selected flags and the caret without the texts: what the rules that reorder a list look
// at and change.
struct ListMarks {
    std::vector<char> selected; // one flag per entry
    int current = -1;           // the caret: -1 when there is none
};

// A new order for a run of entries: entries first to last - 1 become the old entries named by
// `order` (indices in that run, none twice), in that order; those it leaves out are removed.
// Entries outside the run keep their places. An empty run changes nothing.
struct ListRearrangement {
    int first = 0;
    int last = 0;
    std::vector<int> order;
};
