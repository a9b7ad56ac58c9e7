#pragma once
// Makes the owner-drawn controls (StringGrid, ColourListBox, RoleCheckList) known to screen
// readers through Qt's accessibility. Call it before the first of them is made: Qt keeps the
// first interface it makes for a control. Later calls do nothing.
void installControlAccessibility();
