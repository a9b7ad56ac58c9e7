#pragma once
// The entries of a list control as plain data: texts, selected flags and the caret.
#include <QStringList>
#include <vector>

struct ListState {
    QStringList entries;
    std::vector<char> selected; // one flag per entry
    int current = -1;           // the caret: -1 when there is none
};
