#!/usr/bin/env bash
# Under a real X server: Esc in the open named colour list closes the list, not the program
# (with the code field focused first, Qt would also run the window's Esc shortcut).
#   esc_in_dropdown.sh <chromwick binary>
set -euo pipefail

binary="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$binary" "$work/chromwick" # its settings file stays in the temporary folder

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
# Runs inside Xvfb (see xsession.sh), on the "Other Colours" page.
set -euo pipefail
source "$E2E_LIB"
start_chromwick "$1"
# Windows of the program on the screen: the main window, and the list while it is open.
windows_shown() {
    xdotool search --onlyvisible --class chromwick 2>/dev/null | wc -l
}
list_open() { [ "$(windows_shown)" -ge 2 ]; }
list_closed() { [ "$(windows_shown)" -le 1 ]; }
xdotool mousemove 737 191 click 1 # the HEX field
xdotool mousemove 437 141 click 1 # open the "Colours (X11):" list
wait_for 10 list_open || { echo "the list did not open" >&2; exit 1; }
xdotool key Escape
# The list closes; a program that quit would take its window away in the same step.
wait_for 10 list_closed || { echo "the list did not close on Esc" >&2; exit 1; }
if ! kill -0 "$pid" 2>/dev/null || ! xdotool search --onlyvisible --name '^Chromwick' >/dev/null; then
    echo "Esc in the open list closed the program" >&2
    exit 1
fi
quit_with_escape # now Esc quits
SESSION
chmod +x "$work/session.sh"
(cd "$work" && QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work" E2E_LIB="$here/xsession.sh" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$work/session.sh" "$work/chromwick")
echo "Esc in the drop-down passed"
