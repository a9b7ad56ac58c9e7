#pragma once
// The list operations that reorder or remove entries.
// Widget-free so the rules can be checked without a window. The rules look only at the
// selected flags and the caret and give the entries' new order as a rearrangement of the run
// that changes, so that a list keeping its texts packed moves only that run.
#include "app/controls/liststate.h"

// Drop of the dragged entries on entry `target` (0 ≤ target < size) while the first
// `labelled` entries carry role labels; the list must have a current entry.
// - Fewer than two selected: the current entry goes. When it or the target is labelled the
//   two swap texts, otherwise it is moved to the target's index.
// - Two or more selected: the selected entries move as one block, in their order, in front of
//   the target when the target lies above the current entry, behind it otherwise. When the
//   target is itself selected the block takes the place of the nearest unselected entry on
//   that side.
// Moved or rewritten entries come back unselected (an unlabelled entry dropped on itself is not
// moved and keeps its flag); the caret follows the current entry.
ListRearrangement dropOrder(ListMarks& marks, int target, int labelled);
void dropEntries(ListState& list, int target, int labelled);

// Removes every selected entry in one pass. The caret stays at the index of the first removed
// entry (on the last entry when that index is past the end, -1 for an empty list).
ListRearrangement removalOrder(ListMarks& marks);
void removeSelectedEntries(ListState& list);

// Applies a rearrangement to plain texts.
void rearrange(QStringList& entries, const ListRearrangement& change);
