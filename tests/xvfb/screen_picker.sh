#!/bin/bash
# The real program on a virtual X server: a window of a known colour lies on the screen, the
# program captures the screen ("Get Colour from Screen"), a click on that area of the
# screenshot checks the colour, and Ctrl+C on the page copies "#" and its code.
# Usage: screen_picker.sh <chromwick executable>. Exit code 77: the tools are missing.
set -u
program=$1
expected="#12AB56"

for tool in xvfb-run xauth xdotool xclip display; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
if [ -z "${CHROMWICK_UNDER_XVFB:-}" ]; then
    CHROMWICK_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# A private copy: the program keeps its settings file beside itself.
cp "$program" "$work/chromwick"

# The known colour: a 240 × 240 window at the top left corner of the screen.
display -geometry +0+0 -size 240x240 "xc:$expected" &
pids+=($!)
xdotool search --sync --onlyvisible --name "^ImageMagick: " >/dev/null ||
    fail "the colour window did not appear"

QT_QPA_PLATFORM=xcb "$work/chromwick" &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Chromwick$" | head -n 1)
[ -n "$window" ] || fail "the program's window did not appear"
sleep 1

is_shown() {
    xdotool search --onlyvisible --name "^Chromwick$" >/dev/null
}

# "Get Colour from Screen" at the top left of the page: the window hides, the monitor is
# copied after half a second, the window comes back.
xdotool mousemove --window "$window" 60 20 click 1
for _ in $(seq 30); do
    is_shown || break
    sleep 0.1
done
for _ in $(seq 100); do
    is_shown && break
    sleep 0.1
done
is_shown || fail "the window did not come back"

# The screenshot starts at (8, 140) on the page: 60 pixels further in lies screen pixel
# (about 60, 60), inside the colour window. A slow machine may still be drawing the window:
# click again until the copy comes back.
copied=""
for _ in $(seq 10); do
    sleep 0.5
    xdotool mousemove --window "$window" 74 204 click 1
    sleep 0.3
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers ctrl+c
    sleep 0.3
    copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
    [ "$copied" = "$expected" ] && break
done
[ "$copied" = "$expected" ] || fail "copied '$copied', expected '$expected'"
echo "PASS: the screenshot's pixel was checked and copied as $copied"
