#include "app/pages/preview/examplelook.h"

using chromwick::ColorValue;

namespace {

constexpr ColorValue kWhite = 0xFFFFFF;
constexpr ColorValue kBlack = 0x000000;

} // namespace

ExampleLook composeExample(const ExampleInputs& in) {
    ExampleLook look;
    look.textColour = in.textColour;
    int next = 0; // the list entry the next checked role takes
    auto takeEntry = [&](ColorValue fallback) {
        const ColorValue colour =
            next < in.entries.size() ? chromwick::colourFromWebCode(in.entries.at(next)) : fallback;
        ++next;
        return colour;
    };
    for (int role = 0; role < kRoleCount; ++role) {
        const bool checked = in.checked[role];
        if (checked)
            look.roleLabels.append(in.captions[role]);
        switch (role) {
        case RoleBackground:
            look.backgroundFill = checked ? takeEntry(kWhite) : kWhite;
            break;
        case RoleRectangle:
            // An unchecked rectangle copies the background decided earlier in this pass.
            look.rectangleFill = checked ? takeEntry(kWhite) : look.backgroundFill;
            if (checked)
                look.rectanglePen = look.rectangleFill;
            break;
        case RoleText:
            look.textVisible = checked;
            if (checked)
                look.textColour = takeEntry(kBlack);
            break;
        case RoleBorder:
            look.rectanglePenWidth = in.borderIndex + 1;
            look.rectanglePen = checked ? takeEntry(kWhite) : look.rectangleFill;
            break;
        }
    }
    // The sample text lies inside the rectangle and clear of its border, so the rectangle's fill
    // is behind it: its own colour when "Rectangle" is checked, else the background's.
    look.textBackground = look.rectangleFill;
    return look;
}
