#!/bin/bash
# The screen picker on a real Wayland compositor: headless sway sessions with two outputs whose
# backgrounds are patterns in which every pixel tells its output and place, the desktop portal
# (xdg-desktop-portal with its wlr and gtk backends) on the session bus, and Xwayland. Three
# sessions: both outputs at scale 1; the second at scale 2; the second at scale 1.5.
#   - capture_probe (the picker's capture without the window) must give each output's pixels
#     exactly as grim -o copies them, on Qt's wayland platform and (scales 1 and 2) on X11
#     under XWayland; through the portal alone, the output of the largest scale must come
#     exactly too, the others at their own size (wlroots' portal blends them: the compositor's
#     copy is what the picker uses there).
#   - "chromwick --capture=N" (scales 1, and 1 and 2; wayland and, at 1 and 2, xcb) hides the
#     window, captures, and shows output N's picture: grim then checks that the screenshot
#     area shows output N's background from its top left corner, one screen pixel per picture
#     pixel; on xcb the program must print no warning of Qt's X11 platform.
#
# Usage: screen_picker.sh CHROMWICK WAYLAND_PATTERN CAPTURE_PROBE [BENCH]
#   With BENCH (bench/wayland_capture_bench) the first session runs that benchmark instead.
# sway refuses to run as root: as root the sessions run as the user nobody. Every process
# started here is ended by its pid. Exit code 77: a needed program is not installed.
set -u

if [ "${1:-}" != "--in-session" ]; then
    program=$1
    pattern=$2
    probe=$3
    bench=${4:-}
    for tool in sway swaymsg swaybg grim pipewire dbus-launch dbus-send Xwayland \
        dbus-update-activation-environment setpriv; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
    for service in xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk; do
        if [ ! -x "/usr/libexec/$service" ]; then
            echo "SKIP: $service is not installed"
            exit 77
        fi
    done
    if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
        echo "SKIP: Qt's wayland platform (qt6-wayland) is not installed"
        exit 77
    fi

    # Everything the sessions need in a folder of their own, readable by the session's user.
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    chmod 755 "$work"
    cp "$program" "$work/chromwick"
    cp "$pattern" "$work/wayland_pattern"
    cp "$probe" "$work/capture_probe"
    [ -n "$bench" ] && cp "$bench" "$work/bench"
    cp "$0" "$work/session.sh"
    cp "$(dirname "$0")/session_common.sh" "$work/session_common.sh"
    as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown -R nobody:nogroup "$work"
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    # A clean environment: none of the caller's display, bus or Qt settings (a sanitizer
    # build's settings pass, so its leak suppressions hold in the session too).
    "${as_user[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
        ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
        ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        bash "$work/session.sh" --in-session "$work"
    exit $?
fi

# --- Inside: the session's user, a clean environment. ---
work=$2
export HOME=$work/home
mkdir -p "$HOME"
export XDG_CURRENT_DESKTOP=sway:GNOME # wlr gives Screenshot, gtk the Access part

. "$work/session_common.sh"
end_session() {
    end_processes org.freedesktop.portal.Desktop org.freedesktop.impl.portal.desktop.wlr \
        org.freedesktop.impl.portal.desktop.gtk org.freedesktop.impl.portal.PermissionStore \
        org.freedesktop.portal.Documents
    # sway would make its socket where SWAYSOCK says.
    unset DBUS_SESSION_BUS_ADDRESS SWAYSOCK WAYLAND_DISPLAY DISPLAY
}
trap end_session EXIT
fail() {
    echo "FAIL: $*"
    for log in sway chromwick probe; do
        [ -s "$work/$log.log" ] && { echo "--- $log.log"; tail -n 20 "$work/$log.log"; }
    done
    exit 1
}

# One session: output 1 is 1280 x 720 at scale 1; output 2, right of it, has mode $1 and
# scale $2. Each background is its pattern at one pattern pixel per screen pixel (swaybg
# draws at whole scales; at 1.5 the compositor scales it, which the checks here allow for).
start_session() {
    local mode2=$1 scale2=$2
    export XDG_RUNTIME_DIR=$work/run-$scale2
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    "$work/wayland_pattern" write "$work/output1.png" 1280 720 1 || fail "cannot write the pattern"
    "$work/wayland_pattern" write "$work/output2.png" "${mode2%x*}" "${mode2#*x}" 2 ||
        fail "cannot write the pattern"
    cat >"$work/sway.config" <<CONFIG
xwayland enable
default_border none
default_floating_border none
output HEADLESS-1 resolution 1280x720 position 0 0 scale 1 bg $work/output1.png center
output HEADLESS-2 resolution $mode2 position 1280 0 scale $scale2 bg $work/output2.png center
exec echo \$DISPLAY > $work/display
CONFIG
    rm -f "$work/display"
    eval "$(dbus-launch --sh-syntax)" || fail "dbus-launch failed"
    pids+=("$DBUS_SESSION_BUS_PID")
    # The wlr portal exits at start without PipeWire.
    pipewire >"$work/pipewire.log" 2>&1 &
    pids+=($!)
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
    sway_pid=$!
    pids+=("$sway_pid")
    sway_started() { ls "$XDG_RUNTIME_DIR"/sway-ipc.*."$sway_pid".sock >/dev/null 2>&1; }
    wait_for 100 sway_started || fail "sway did not start"
    export SWAYSOCK
    SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*."$sway_pid".sock | head -n 1)
    export WAYLAND_DISPLAY
    WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* | grep -v lock | head -n 1)
    swaymsg -q create_output || fail "no second output"
    has_outputs() { [ "$(swaymsg -t get_outputs | grep -c '"name": "HEADLESS-')" -eq 2 ]; }
    wait_for 50 has_outputs || fail "the second output did not appear"
    wait_for 50 test -s "$work/display" || fail "sway gave no X11 display"
    export DISPLAY
    DISPLAY=$(cat "$work/display")
    dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR \
        DISPLAY || fail "cannot pass the session to the bus"
    wait_for 100 shows_pattern 1 1280 720 || fail "output 1 does not show its background"
    if [ "$scale2" != 1.5 ]; then
        wait_for 100 shows_pattern 2 "${mode2%x*}" "${mode2#*x}" ||
            fail "output 2 does not show its background"
    else
        sleep 1 # the background drawn, if not 1:1
    fi
}

# The backgrounds are drawn (swaybg) when grim sees each output's own pattern at offset 0.
shows_pattern() {
    grim -o "HEADLESS-$1" "$work/shot.png" 2>/dev/null &&
        [ "$("$work/wayland_pattern" check "$work/shot.png" "$1" 0 0 $(($2 - 1)) $(($3 - 1)))" = "offset 0 0" ]
}

# The probe's picture of each output against grim's copy of it.
check_probe() {
    local platform=$1 largest=$2
    QT_QPA_PLATFORM=$platform "$work/capture_probe" layout >"$work/layout.txt" 2>>"$work/probe.log" ||
        fail "no layout ($platform)"
    for output in 1 2; do
        grim -o "HEADLESS-$output" "$work/grim.png" || fail "grim failed"
        local pixels
        pixels=$(file_size "$work/grim.png")
        grep -q "^HEADLESS-$output .* $pixels compositor\$" "$work/layout.txt" ||
            fail "output $output is not known as $pixels: $(cat "$work/layout.txt")"
        QT_QPA_PLATFORM=$platform timeout 30 "$work/capture_probe" capture "$output" \
            "$work/probe.png" >>"$work/probe.log" 2>&1 || fail "no capture of output $output ($platform)"
        result=$("$work/wayland_pattern" same "$work/probe.png" "$work/grim.png") ||
            fail "$platform, output $output: $result"
        echo "$platform, output $output ($pixels): the compositor's copy, every pixel as grim -o: $result"
        QT_QPA_PLATFORM=$platform timeout 30 "$work/capture_probe" capture --portal "$output" \
            "$work/portal.png" >>"$work/probe.log" 2>&1 || fail "no portal capture of output $output"
        result=$("$work/wayland_pattern" same "$work/portal.png" "$work/grim.png")
        if [ "$output" = "$largest" ] || [ "$largest" = both ]; then
            [ "${result%% *}" = same ] || fail "$platform, output $output through the portal: $result"
            echo "$platform, output $output through the portal: $result"
        else
            [ "$(file_size "$work/portal.png")" = "$pixels" ] ||
                fail "$platform, output $output through the portal: $(file_size "$work/portal.png")"
            echo "$platform, output $output through the portal: $pixels, enlarged and blended by the portal: $result"
        fi
    done
}

file_size() {
    "$work/wayland_pattern" size "$1"
}

# The screenshot area lies at (8, 140) on the page, (10, 142) or so in the window; this part of
# it shows the picture whatever the window's frames are.
area=(40 180 600 500)
# The picture's top left corner in the window, from the offset that the check found: output
# pixel (40 + dx, 180 + dy) shows at window pixel (40, 180). The bare background (the window
# not there yet, or hidden for the capture) has offset 0 0 and does not count.
picture_in_window() {
    local dx=$1 dy=$2
    [ $((-dx)) -ge 0 ] && [ $((-dx)) -le 40 ] && [ $((-dy)) -ge 130 ] && [ $((-dy)) -le 180 ]
}

check_program() {
    local platform=$1 output=$2
    QT_QPA_PLATFORM=$platform "$work/chromwick" --capture="$output" >"$work/chromwick.log" 2>&1 &
    local app=$!
    pids+=("$app")
    # The window appears, hides for the capture and comes back with the picture.
    local shown=""
    for _ in $(seq 150); do
        sleep 0.2
        kill -0 "$app" 2>/dev/null || fail "the program ended ($platform, output $output)"
        grim -o HEADLESS-1 "$work/shot.png" 2>/dev/null || continue
        result=$("$work/wayland_pattern" check "$work/shot.png" "$output" "${area[@]}") || continue
        read -r _ dx dy <<<"$result"
        if picture_in_window "$dx" "$dy"; then
            shown="($((-dx)), $((-dy)))"
            break
        fi
    done
    [ -n "$shown" ] || fail "the screenshot of output $output did not appear in the window ($platform)"
    kill "$app"
    wait "$app" 2>/dev/null
    if grep -q "qt.qpa" "$work/chromwick.log"; then
        fail "Qt's platform warned ($platform): $(grep "qt.qpa" "$work/chromwick.log" | head -n 3)"
    fi
    echo "$platform, chromwick --capture=$output: its picture lies at $shown in the window, one pixel per screen pixel"
}

start_session 800x600 1
if [ -x "$work/bench" ]; then
    QT_QPA_PLATFORM=wayland "$work/bench"
    exit $?
fi
check_probe wayland both
for output in 1 2; do
    check_program wayland "$output"
done
end_session

start_session 800x600 2
for platform in wayland xcb; do
    check_probe "$platform" 2
done
for output in 1 2; do
    check_program wayland "$output"
    check_program xcb "$output"
done
end_session

# At 1.5 the output's mode is a whole number of layout units (960 x 720 is 640 x 480), so that
# grim -o copies it without scaling.
start_session 960x720 1.5
check_probe wayland none
end_session
echo "PASS: every output's pixels came through exactly, at scales 1, 2 and 1.5, on wayland and xcb"
