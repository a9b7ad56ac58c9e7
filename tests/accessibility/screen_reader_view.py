"""What a screen reader finds in Chromwick, page by page, through AT-SPI: every focusable control
has a name, no control is a bare filler, the safe grid is a table of 216 cells saying code and
RGB, the preview list's entries say their code, role and selected state, the role ticks read
as check boxes, the X11 drop-down speaks colour names; and the events that let a screen reader
follow the caret arrive. Started by screen_reader_session.sh with the settings file
preview_list.preview (roles Background and Text ticked, three colours in the list)."""
import itertools
import re
import sys

import pyatspi

from atspi_support import (Events, application, check, click_centre, describe, descendants,
                           find, finish, press, showing, wait_until)

SAFE_LEVELS = ["00", "33", "66", "99", "CC", "FF"]
SAFE_CODES = {r + g + b for r, g, b in itertools.product(SAFE_LEVELS, repeat=3)}
CODE = re.compile(r"^[0-9A-F]{6}$")


def rgb_of(code):
    return ";".join(str(int(code[i:i + 2], 16)) for i in (0, 2, 4))


def page(window, name):
    """The page of that name (the pages carry their tab captions), once it shows."""
    found = []

    def shown():
        for node in descendants(window, into=lambda n: n.getRole() != pyatspi.ROLE_PAGE_TAB_LIST):
            if node.name == name and node.getRole() != pyatspi.ROLE_PAGE_TAB and showing(node):
                found.append(node)
                return True
        return False

    check(wait_until(shown), f"the page '{name}' does not show")
    return found[0] if found else None


def check_every_control_named(page_node, where):
    """No focusable control on the page goes without a name, and none is a bare filler."""
    for node in descendants(page_node, into=showing):
        state = node.getState()
        if not (showing(node) and state.contains(pyatspi.STATE_FOCUSABLE)):
            continue
        check(node.name.strip() != "", f"{where}: a focusable {node.getRoleName()} has no name")
        if node.getRole() in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_UNKNOWN):
            check(node.childCount > 0, f"{where}: {describe(node)} is a childless filler")


def check_other_colours(window):
    other = page(window, "Other Colours")
    check_every_control_named(other, "Other Colours")
    box = find(other, pyatspi.ROLE_COMBO_BOX)
    check(box is not None and box.name == "White",
          f"the X11 drop-down says {describe(box) if box else 'nothing'}, not White")
    rows = find(box, pyatspi.ROLE_LIST) if box else None
    names = [rows.getChildAtIndex(i).name for i in range(rows.childCount)] if rows else []
    check(len(names) == 140, f"the X11 list has {len(names)} rows, not 140")
    check(not any(CODE.match(n) for n in names), "an X11 row says a code, not a name")
    check(names[:2] == ["None", "IndianRed"] and "White" in names, f"X11 rows: {names[:3]}")
    strip = find(other, pyatspi.ROLE_TABLE, "Suggested colours")
    cells = [strip.getChildAtIndex(i).name for i in range(strip.childCount)] if strip else []
    check(cells == ["screenshot, FFFFFF", "user (fixed), FFFFFF", "safe, empty", "safe, empty",
                    "safe, empty"], f"the suggestion strip says {cells}")
    for role, name in [(pyatspi.ROLE_TEXT, "HEX"), (pyatspi.ROLE_TEXT, "RGB"),
                       (pyatspi.ROLE_PUSH_BUTTON, "Monitor menu")]:
        check(find(other, role, name) is not None, f"Other Colours has no {name}")


def check_safe_colours(window):
    safe = page(window, "Safe Colours (216)")
    check_every_control_named(safe, "Safe Colours")
    grid = find(safe, pyatspi.ROLE_TABLE, "Web-safe colours")
    if not check(grid is not None, "no table 'Web-safe colours'"):
        return
    table = grid.queryTable()
    check((table.nRows, table.nColumns) == (36, 6),
          f"the grid is {table.nRows} x {table.nColumns}, not 36 x 6")
    check(grid.childCount == 216, f"the grid has {grid.childCount} cells, not 216")
    names = [grid.getChildAtIndex(i).name for i in range(grid.childCount)]
    codes = {name.split(", ")[0] for name in names}
    check(codes == SAFE_CODES, "the grid's cells are not the 216 web-safe codes")
    wrong = [n for n in names if n != f"{n[:6]}, {rgb_of(n[:6])}"]
    check(not wrong, f"cells that do not say code and RGB: {wrong[:3]}")
    check(table.getAccessibleAt(1, 2).name == names[8], "the cell at row 1, column 2 is not cell 8")

    # The caret: a screen reader hears each cell the arrow keys reach.
    events = Events("object:state-changed:focused", "object:state-changed:selected")
    click_centre(grid.getChildAtIndex(0))
    check(events.arrived("object:state-changed:focused", names[0]),
          f"no focus event for the clicked cell {names[0]}")
    events.clear()
    press("Right")
    check(events.arrived("object:state-changed:focused", names[1]),
          f"Right: no focus event for {names[1]}")
    check(events.arrived("object:state-changed:selected", names[1]),
          f"Right: no selection event for {names[1]}")
    press("Down")
    check(events.arrived("object:state-changed:focused", names[7]),
          f"Down: no focus event for {names[7]}")
    cell = grid.getChildAtIndex(7).getState()
    check(cell.contains(pyatspi.STATE_FOCUSED) and cell.contains(pyatspi.STATE_SELECTED),
          "the cell under the caret is not focused and selected")
    events.close()


def entry_names(entries):
    return [entries.getChildAtIndex(i).name for i in range(entries.childCount)]


def check_preview(window):
    preview = page(window, "Preview")
    check_every_control_named(preview, "Preview")
    roles = find(preview, pyatspi.ROLE_LIST, "Select object(s)")
    entries = find(preview, pyatspi.ROLE_LIST, "Preview list")
    if not check(roles is not None and entries is not None, "no role list or no preview list"):
        return
    ticks = [(roles.getChildAtIndex(i).name,
              roles.getChildAtIndex(i).getState().contains(pyatspi.STATE_CHECKED))
             for i in range(roles.childCount)]
    check(ticks == [("Background", True), ("Rectangle", False), ("Text", True),
                    ("Border Rectangle", False)], f"the role ticks read {ticks}")
    check(all(roles.getChildAtIndex(i).getRole() == pyatspi.ROLE_CHECK_BOX for i in range(4)),
          "the role ticks are not check boxes")
    check(entry_names(entries) == ["FF0000, Background", "00FF00, Text", "0000FF"],
          f"the preview list says {entry_names(entries)}")

    # Selecting: the entries say their selected state, and the caret is followed.
    events = Events("object:state-changed:focused", "object:state-changed:selected")
    click_centre(entries.getChildAtIndex(0))
    check(events.arrived("object:state-changed:focused", "FF0000, Background"),
          "no focus event for the clicked entry")
    press("shift+Down")
    check(events.arrived("object:state-changed:focused", "00FF00, Text"),
          "Shift+Down: no focus event for the next entry")
    selected = [entries.getChildAtIndex(i).getState().contains(pyatspi.STATE_SELECTED)
                for i in range(3)]
    check(selected == [True, True, False], f"selected entries read {selected}")
    events.close()

    # Ticking Rectangle from the screen reader gives the second colour to the rectangle.
    names = Events("object:property-change:accessible-name")
    rectangle = roles.getChildAtIndex(1)
    rectangle.queryAction().doAction(0)
    check(wait_until(lambda: rectangle.getState().contains(pyatspi.STATE_CHECKED)),
          "the toggle action did not tick Rectangle")
    check(wait_until(lambda: entry_names(entries) == ["FF0000, Background", "00FF00, Rectangle",
                                                       "0000FF, Text"]),
          f"after ticking Rectangle the list says {entry_names(entries)}")
    names.close()

    # The gradient sheet, through the tab set.
    tabs = find(preview, pyatspi.ROLE_PAGE_TAB_LIST)
    gradient_tab = find(tabs, pyatspi.ROLE_PAGE_TAB, "Linear Gradient") if tabs else None
    if not check(gradient_tab is not None, "no tab 'Linear Gradient'"):
        return
    gradient_tab.queryAction().doAction(0)
    check(wait_until(lambda: find(preview, pyatspi.ROLE_SLIDER, "Offset", into=showing)
                     is not None and showing(find(preview, pyatspi.ROLE_SLIDER, "Offset"))),
          "the gradient sheet does not show")
    check_every_control_named(preview, "Linear Gradient")
    for role, name in [(pyatspi.ROLE_TEXT, "Width"), (pyatspi.ROLE_TEXT, "Height"),
                       (pyatspi.ROLE_PUSH_BUTTON, "Ok"), (pyatspi.ROLE_PUSH_BUTTON, "Save gradient"),
                       (pyatspi.ROLE_CHECK_BOX, "Horizontal")]:
        check(find(preview, role, name, into=showing) is not None, f"the sheet has no {name}")
    check(wait_until(lambda: entry_names(entries)[:3] == ["FF0000, start colour",
                                                           "00FF00, middle colour",
                                                           "0000FF, end colour"]),
          f"on the gradient sheet the list says {entry_names(entries)}")


def main():
    app = application(int(sys.argv[1]))
    window = app.getChildAtIndex(0)
    check(window.getRole() in (pyatspi.ROLE_WINDOW, pyatspi.ROLE_FRAME) and
          window.name == "Chromwick", f"the window reads {describe(window)}")
    check_other_colours(window)  # the page a first start shows
    press("F12")
    check_safe_colours(window)
    press("F12")
    check_preview(window)
    finish()


main()
