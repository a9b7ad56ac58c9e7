#pragma once
// What the mock page shows for a preview list and the role check marks: one pass over the
// roles in order, the i-th checked role taking the i-th list entry.
#include "colour/webcolour.h"

#include <QStringList>
#include <array>

inline constexpr int kRoleCount = 4;
enum Role { RoleBackground = 0, RoleRectangle = 1, RoleText = 2, RoleBorder = 3 };

struct ExampleLook {
    chromwick::ColorValue backgroundFill = 0;
    chromwick::ColorValue rectangleFill = 0;
    chromwick::ColorValue rectanglePen = 0;
    int rectanglePenWidth = 0;
    bool textVisible = false;
    chromwick::ColorValue textColour = 0;
    chromwick::ColorValue textBackground = 0; // the colour painted behind the sample text
    QStringList roleLabels;                   // captions of the checked roles, in role order
    bool operator==(const ExampleLook&) const = default;
};

struct ExampleInputs {
    QStringList entries;
    std::array<bool, kRoleCount> checked{};
    std::array<QString, kRoleCount> captions;
    int borderIndex = 1;                  // item index of the border width box, -1 for none
    chromwick::ColorValue textColour = 0; // the sample text's colour before; kept when hidden
};

ExampleLook composeExample(const ExampleInputs& in);
