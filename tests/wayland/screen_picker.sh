#!/bin/bash
# The screen picker on a real Wayland compositor: a headless sway session with two outputs
# whose backgrounds are patterns in which every pixel tells its output and place, the desktop
# portal (xdg-desktop-portal with its wlr and gtk backends) on the session bus, and the program
# on Qt's wayland platform. "chromwick --capture=N" hides the window, asks the portal for a
# screenshot, and shows output N's picture; grim then checks that the screenshot area shows
# output N's background from its top left corner, one screen pixel per picture pixel.
#
# Usage: screen_picker.sh CHROMWICK WAYLAND_PATTERN [BENCH]
#   With BENCH (bench/wayland_capture_bench) the session runs that benchmark instead.
# sway refuses to run as root: as root the whole session runs as the user nobody. Every process
# started here is ended by its pid. Exit code 77: a needed program is not installed.
set -u

if [ "${1:-}" != "--in-session" ]; then
    program=$1
    pattern=$2
    bench=${3:-}
    for tool in sway swaymsg swaybg grim pipewire dbus-launch dbus-send \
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

    # Everything the session needs in a folder of its own, readable by the session's user.
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    chmod 755 "$work"
    cp "$program" "$work/chromwick"
    cp "$pattern" "$work/wayland_pattern"
    [ -n "$bench" ] && cp "$bench" "$work/bench"
    cp "$0" "$work/session.sh"
    as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown -R nobody:nogroup "$work"
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    # A clean environment: none of the caller's display, bus or Qt settings.
    "${as_user[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
        bash "$work/session.sh" --in-session "$work"
    exit $?
fi

# --- Inside: the session's user, a clean environment. ---
work=$2
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_CURRENT_DESKTOP=sway:GNOME # wlr gives Screenshot, gtk the Access part

pids=()
cleanup() {
    # The portals were started by the bus: ask it for their pids.
    if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        for name in org.freedesktop.portal.Desktop org.freedesktop.impl.portal.desktop.wlr \
            org.freedesktop.impl.portal.desktop.gtk org.freedesktop.impl.portal.PermissionStore \
            org.freedesktop.portal.Documents; do
            pid=$(timeout 5 dbus-send --session --print-reply=literal \
                --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetConnectionUnixProcessID \
                "string:$name" 2>/dev/null | awk '{print $2}')
            [ -n "$pid" ] && pids+=("$pid")
        done
    fi
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null
    done
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    for log in sway portal chromwick; do
        [ -s "$work/$log.log" ] && { echo "--- $log.log"; tail -n 20 "$work/$log.log"; }
    done
    exit 1
}
# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Two outputs: 1280 x 720 and, right of it, 800 x 600 (made below), each with its pattern at
# one pattern pixel per screen pixel. No borders: the program's window fills the first output.
"$work/wayland_pattern" write "$work/output1.png" 1280 720 1 || fail "cannot write the pattern"
"$work/wayland_pattern" write "$work/output2.png" 800 600 2 || fail "cannot write the pattern"
cat >"$work/sway.config" <<CONFIG
xwayland disable
default_border none
default_floating_border none
output HEADLESS-1 resolution 1280x720 position 0 0 bg $work/output1.png center
output HEADLESS-2 resolution 800x600 position 1280 0 bg $work/output2.png center
CONFIG

eval "$(dbus-launch --sh-syntax)" || fail "dbus-launch failed"
pids+=("$DBUS_SESSION_BUS_PID")
# The wlr portal exits at start without PipeWire.
pipewire >"$work/pipewire.log" 2>&1 &
pids+=($!)
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
sway_pid=$!
pids+=("$sway_pid")
sway_socket() { ls "$XDG_RUNTIME_DIR"/sway-ipc.*."$sway_pid".sock 2>/dev/null | head -n 1; }
sway_started() { [ -n "$(sway_socket)" ]; }
wait_for 100 sway_started || fail "sway did not start"
export SWAYSOCK
SWAYSOCK=$(sway_socket)
export WAYLAND_DISPLAY
WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* | grep -v lock | head -n 1)
swaymsg -q create_output || fail "no second output"
has_outputs() { [ "$(swaymsg -t get_outputs | grep -c '"name": "HEADLESS-')" -eq 2 ]; }
wait_for 50 has_outputs || fail "the second output did not appear"
dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR ||
    fail "cannot pass the session to the bus"

# The backgrounds are drawn (swaybg) when grim sees each output's own pattern at offset 0.
shows_pattern() {
    grim -o "HEADLESS-$1" "$work/shot.png" 2>/dev/null &&
        [ "$("$work/wayland_pattern" check "$work/shot.png" "$1" 0 0 $(($2 - 1)) $(($3 - 1)))" = "offset 0 0" ]
}
wait_for 100 shows_pattern 1 1280 720 || fail "output 1 does not show its background"
wait_for 100 shows_pattern 2 800 600 || fail "output 2 does not show its background"

if [ -x "$work/bench" ]; then
    QT_QPA_PLATFORM=wayland "$work/bench"
    exit $?
fi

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
for output in 1 2; do
    QT_QPA_PLATFORM=wayland "$work/chromwick" --capture=$output >"$work/chromwick.log" 2>&1 &
    app=$!
    pids+=("$app")
    # The window appears, hides for the capture and comes back with the picture.
    shown=""
    for _ in $(seq 150); do
        sleep 0.2
        kill -0 "$app" 2>/dev/null || fail "the program ended (output $output)"
        grim -o HEADLESS-1 "$work/shot.png" 2>/dev/null || continue
        result=$("$work/wayland_pattern" check "$work/shot.png" "$output" "${area[@]}") || continue
        read -r _ dx dy <<<"$result"
        if picture_in_window "$dx" "$dy"; then
            shown="($((-dx)), $((-dy)))"
            break
        fi
    done
    [ -n "$shown" ] || fail "the screenshot of output $output did not appear in the window"
    echo "output $output: its picture lies at $shown in the window, one pixel per screen pixel"
    kill "$app"
    wait "$app" 2>/dev/null
done
echo "PASS: the screenshots of both outputs came through the portal, pixel for pixel"
