#!/bin/bash
# The real program on a virtual X server: a window of a known colour lies on the screen, the
# program captures the screen ("Get Colour from Screen"), a click on that area of the
# screenshot checks the colour, and Ctrl+C on the page copies "#" and its code. A second window
# of another colour beside it tells whether the picture shows one screen pixel per pixel.
# Usage: screen_picker.sh <chromwick executable> [scale factor 1 or 2]. With 2 the program runs
# with QT_SCALE_FACTOR=2 and the screenshot must still hold the screen's device pixels.
# Exit code 77: the tools are missing.
set -u
program=$1
scale=${2:-1}
green="#12AB56"
pink="#AB1256"

for tool in xvfb-run xauth xdotool xclip display; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
if [ -z "${CHROMWICK_UNDER_XVFB:-}" ]; then
    CHROMWICK_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 $((1280 * scale))x$((1024 * scale))x24" "$0" "$@"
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

# The known colours: 240 × 240 windows at (0, 0) and (300, 0) on the screen.
display -geometry +0+0 -size 240x240 "xc:$green" &
pids+=($!)
display -geometry +300+0 -size 240x240 "xc:$pink" &
pids+=($!)
for colour in "$green" "$pink"; do
    xdotool search --sync --onlyvisible --name "^ImageMagick: $colour" >/dev/null ||
        fail "the colour window $colour did not appear"
done

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$work/chromwick" &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Chromwick$" | head -n 1)
[ -n "$window" ] || fail "the program's window did not appear"
sleep 1

is_shown() {
    xdotool search --onlyvisible --name "^Chromwick$" >/dev/null
}

# "Get Colour from Screen" at the top left of the page: the window hides, the monitor is
# copied after half a second, the window comes back.
xdotool mousemove --window "$window" $((60 * scale)) $((20 * scale)) click 1
for _ in $(seq 30); do
    is_shown || break
    sleep 0.1
done
for _ in $(seq 100); do
    is_shown && break
    sleep 0.1
done
is_shown || fail "the window did not come back"

# Clicks the screenshot (dx, dy) device pixels from its top left corner, copies the checked
# colour with Ctrl+C and prints it. The screenshot starts at (8, 140) on the page, in logical
# pixels; xdotool counts device pixels.
pick() {
    xdotool mousemove --window "$window" $((12 * scale + $1)) $((144 * scale + $2)) click 1
    sleep 0.3
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard 2>/dev/null
}

# Screen pixel (200, 200) lies in the green window. A slow machine may still be drawing the
# picture: click again until the copy comes back.
copied=""
for _ in $(seq 10); do
    sleep 0.5
    copied=$(pick 200 200)
    [ "$copied" = "$green" ] && break
done
[ "$copied" = "$green" ] || fail "copied '$copied' at (200, 200), expected '$green'"
# Screen pixel (360, 200) lies in the pink one: a picture shown at half or double size would
# give black or green here.
copied=$(pick 360 200)
[ "$copied" = "$pink" ] || fail "copied '$copied' at (360, 200), expected '$pink'"
echo "PASS: the screenshot's pixels were checked and copied (scale $scale)"
