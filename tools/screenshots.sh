#!/usr/bin/env bash
# Pictures of the program for the README and the AppStream metadata. Starts the real program
# under an Xvfb of its own (1024 x 768, 96 dpi, no window manager), once per picture, as a
# portable copy in a scratch folder with a prepared settings file beside it, and saves the
# window of each page as a PNG:
#   safe-colours.png   the Safe Colours page
#   preview.png        the Preview page with a few colours on the mock page
#   preview-deuteranopia.png  the same page as a reader with deuteranopia sees it
#   gradient.png       the Linear Gradient sheet of the Preview page
#   other-colours.png  the Other Colours page after checking a colour
# The same binary on the same machine gives the same files, byte for byte.
#   bash tools/screenshots.sh [-o folder] [chromwick binary]
# Defaults: docs/ and build/src/app/chromwick. Needs Xvfb, xdotool and ImageMagick.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/docs"
if [ "${1:-}" = "-o" ]; then
    out="$2"
    shift 2
fi
binary="${1:-$root/build/src/app/chromwick}"
[ -x "$binary" ] || { echo "no program at $binary: build it first (bash tools/chromwick.sh test)" >&2; exit 1; }
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (xvfb, xdotool, imagemagick)" >&2; exit 1; }
done
source "$root/tools/xdisplay.sh"

work="$(mktemp -d)"
cleanup() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/program" "$work/config" "$work/cache" "$out"
cp "$binary" "$work/program/chromwick"
start_xvfb 1024x768x24

# The window sits centred on the screen: 750 x 525 at (137, 121). Places below are the
# window's own coordinates.
window_x=137
window_y=121
click_in_window() {
    xdotool mousemove --sync $((window_x + $1)) $((window_y + $2)) click 1
}

# settings <page> <roles> <border index> <colours...>: the settings file for the next start
# (font and ticks as a first start has them; the colour list kept).
settings() {
    local page="$1" roles="$2" border="$3"
    shift 3
    printf '%s\r\n' $roles "$border" 1 "Trebuchet MS" 10 0 1 1 "$page" "$@" \
        >"$work/program/chromwick2.preview"
}

start() {
    # A fixed environment: no scaling, the X display only, a fresh cache and configuration.
    (cd "$work" && exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
        -u QT_STYLE_OVERRIDE -u QT_ENABLE_HIGHDPI_SCALING -u WAYLAND_DISPLAY \
        QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
        LANG=C.UTF-8 "$work/program/chromwick") &
    pid=$!
    wait_for_window "$pid"
}

# shoot <file>: with the pointer off the window, waits until the window shows the same
# picture five times in a row (a blinking caret or a fading hint never would) and saves it.
shoot() {
    local file="$1" same=0 deadline=$((SECONDS + 30))
    xdotool mousemove --sync 0 0
    import -window "$wid" -strip -define png:exclude-chunks=date,time "png:$work/last.png"
    while [ "$same" -lt 5 ]; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "the window of $file does not settle" >&2; exit 1; }
        sleep 0.3
        import -window "$wid" -strip -define png:exclude-chunks=date,time "png:$work/next.png"
        if cmp -s "$work/last.png" "$work/next.png"; then
            same=$((same + 1))
        else
            same=0
            mv "$work/next.png" "$work/last.png"
        fi
    done
    mv "$work/last.png" "$out/$file"
    echo "$out/$file"
}

finish() {
    quit_with_esc "$pid"
    pid=""
}

# The colours on the mock page: background, rectangle, text, border rectangle.
colours=(FFFFCC 336699 FFFFFF FF9933 99CC66 CC3333)

settings 0 "1 0 0 0" 0 "${colours[@]}"
start
shoot safe-colours.png
finish

settings 1 "1 1 1 1" 2 "${colours[@]}"
start
shoot preview.png
finish

settings 1 "1 1 1 1" 2 "${colours[@]}"
start
# The eye button beside the roles; in its menu the third kind, "Deuteranopia, ...".
click_in_window 699 36
xdotool key Down Down Down Return
shoot preview-deuteranopia.png
finish

settings 1 "1 1 1 1" 2 "${colours[@]}"
start
click_in_window 165 497 # the "Linear Gradient" tab below the mock page
# A gradient as large as the sheet: Width and Height, then Ok.
click_in_window 313 37
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 500
click_in_window 408 37
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 400
xdotool key Tab # from the field (its caret blinks) to the next control
click_in_window 460 37
# Offset 2: the strip turns at its middle, so all three colours show.
click_in_window 156 35
xdotool key Right
shoot gradient.png
finish

settings 2 "1 0 0 0" 0 "${colours[@]}"
start
click_in_window 635 76 # the HEX code field
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 3A7BD5
xdotool key Return
xdotool key Tab # from the field (its caret blinks) to the next control
shoot other-colours.png
finish
