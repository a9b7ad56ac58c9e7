#!/usr/bin/env bash
# Under a real X server: the eye button's menu turns the Preview page to deuteranopia, and the
# screen shows the mock page's red background (#FF0000) as that reader sees it (#A39000, the
# program's simulation of it); normal vision paints it red again.
#   vision_on_screen.sh <chromwick binary>
set -euo pipefail

binary="$1"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
source "$root/tools/xdisplay.sh"
work="$(mktemp -d)"
cleanup() {
    if [ -n "${pid:-}" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
cp "$binary" "$work/chromwick" # its settings file stays in the temporary folder
# On the Preview page, "Background" alone checked, the list holding red.
printf '%s\r\n' 1 0 0 0 1 1 "Trebuchet MS" 10 0 1 1 1 FF0000 >"$work/chromwick2.preview"
start_xvfb 1024x768x24
(cd "$work" && exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
    -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work" ./chromwick) &
pid=$!
wait_for_window "$pid"

# The window's own coordinates (it sits at its place on the screen, as no window manager moves
# it): the eye button beside the roles, and a point of the mock page's background.
read -r left top < <(xdotool getwindowgeometry "$wid" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
width=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
tab_strip=23 # the page tabs on the window's right edge
button_x=$((left + width - tab_strip - 164 + 120 + 16))
button_y=$((top + 25 + 11))
background_x=$((left + 40))
background_y=$((top + 40))

pixel() {
    import -window root -crop "1x1+$background_x+$background_y" -depth 8 txt:- |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -1 | tr 'a-f' 'A-F'
}
shows() { [ "$(pixel)" = "$1" ]; }
wait_for_pixel() {
    local deadline=$((SECONDS + 15))
    until shows "$1"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "the background shows $(pixel), expected $1" >&2
            return 1
        fi
        sleep 0.1
    done
}
pick_from_menu() { # the number of Down presses to the item
    # A synced move waits for the pointer to move: it comes from elsewhere every time.
    xdotool mousemove --sync "$background_x" "$background_y"
    xdotool mousemove --sync "$button_x" "$button_y" click 1
    sleep 0.3
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
}

wait_for_pixel "#FF0000"
pick_from_menu 3 # Normal, Protanopia, Deuteranopia
wait_for_pixel "#A39000"
pick_from_menu 1 # Normal again
wait_for_pixel "#FF0000"
quit_with_esc "$pid"
pid=""
echo "deuteranopia on the screen passed"
