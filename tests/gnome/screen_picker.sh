#!/bin/bash
# The screen picker on a headless GNOME Shell: two virtual monitors, 1280 x 720 and
# 1920 x 1200, side by side in GNOME's physical layout, first both at scale 1, then the second
# at scale 2. The background is a picture in which every pixel tells its monitor and place,
# spanned over both. GNOME's screenshot portal (xdg-desktop-portal-gnome) asks the user
# whether the program may take screenshots; the answers are typed into the session with
# gnome_remote_keys, or stored beforehand in the permission store.
#   - permission stored "yes": capture_probe's picture of each monitor shows every pixel of
#     its part of the background at its place, at the monitor's own pixel size, and the picture
#     the portal saved in the home folder is gone afterwards;
#   - permission stored "no": the capture is refused as a refusal (not as an error), and
#     "forget-refusal" (the "Ask Again" button's step) clears the stored answer;
#   - no stored answer, GNOME asks, Escape: refused, and the store holds "no";
#   - no stored answer, GNOME asks, "Allow" chosen after 40 s: GNOME's portal has dropped the
#     request by then; "Try Again" asks once more, and "Allow" gives the picture.
#
#   - "chromwick --capture=2" shows monitor 2's picture in its window, one picture pixel per
#     screen pixel (seen in a picture of monitor 1, where GNOME places the window), leaves no
#     picture behind and prints no warning of Qt's platform.
#
# Usage: screen_picker.sh CAPTURE_PROBE WAYLAND_PATTERN GNOME_REMOTE_KEYS CHROMWICK
# As root the session runs as the user nobody. GNOME Shell needs a system bus; a second
# session bus stands in for it. Every process started here is ended by its pid.
# Exit code 77: a needed program is not installed.
set -u

if [ "${1:-}" != "--in-session" ]; then
    probe=$1
    pattern=$2
    keys=$3
    program=$4
    # Opt-in: a whole GNOME Shell session takes over a minute, and its window check depends on
    # where GNOME places the window.
    if [ "${CHROMWICK_GNOME_TEST:-}" != 1 ]; then
        echo "SKIP: set CHROMWICK_GNOME_TEST=1 to run the GNOME Shell session"
        exit 77
    fi
    for tool in gnome-shell pipewire dbus-launch dbus-daemon dbus-send gdbus gsettings \
        dbus-update-activation-environment setpriv; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
    for service in xdg-desktop-portal xdg-desktop-portal-gnome; do
        if [ ! -x "/usr/libexec/$service" ]; then
            echo "SKIP: $service is not installed"
            exit 77
        fi
    done
    if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
        echo "SKIP: Qt's wayland platform (qt6-wayland) is not installed"
        exit 77
    fi
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    chmod 755 "$work"
    cp "$probe" "$work/capture_probe"
    cp "$pattern" "$work/wayland_pattern"
    cp "$keys" "$work/gnome_remote_keys"
    cp "$program" "$work/chromwick"
    cp "$0" "$work/session.sh"
    cp "$(dirname "$0")/../wayland/session_common.sh" "$work/session_common.sh"
    as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown -R nobody:nogroup "$work"
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    "${as_user[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
        ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
        ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        bash "$work/session.sh" --in-session "$work"
    exit $?
fi

# --- Inside: the session's user, a clean environment. ---
work=$2
export HOME=$work/home
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
export QT_QPA_PLATFORM=wayland

. "$work/session_common.sh"
end_session() {
    end_processes org.freedesktop.portal.Desktop org.freedesktop.impl.portal.desktop.gnome \
        org.freedesktop.impl.portal.desktop.gtk org.freedesktop.impl.portal.PermissionStore \
        org.freedesktop.portal.Documents ca.desrt.dconf org.a11y.atspi.Registry org.a11y.Bus
}
trap end_session EXIT
fail() {
    echo "FAIL: $*"
    for log in shell probe; do
        [ -s "$work/$log.log" ] && { echo "--- $log.log"; tail -n 20 "$work/$log.log"; }
    done
    exit 1
}

store() {
    gdbus call --session --dest org.freedesktop.impl.portal.PermissionStore \
        --object-path /org/freedesktop/impl/portal/PermissionStore \
        --method "org.freedesktop.impl.portal.PermissionStore.$1" "${@:2}"
}
# The stored answer for programs without an app id (as this one runs here): yes, no or none.
stored_answer() {
    local entry
    entry=$(store Lookup screenshot screenshot 2>/dev/null)
    case "$entry" in
    *"'': ['yes']"*) echo yes ;;
    *"'': ['no']"*) echo no ;;
    *) echo none ;;
    esac
}
display_config() {
    gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
        --object-path /org/gnome/Mutter/DisplayConfig \
        --method "org.gnome.Mutter.DisplayConfig.$1" "${@:2}"
}

start_session() {
    eval "$(dbus-launch --sh-syntax)" || fail "dbus-launch failed"
    pids+=("$DBUS_SESSION_BUS_PID")
    local system
    system=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
        fail "no bus to stand in for the system bus"
    export DBUS_SYSTEM_BUS_ADDRESS
    DBUS_SYSTEM_BUS_ADDRESS=$(echo "$system" | sed -n 1p)
    pids+=("$(echo "$system" | sed -n 2p)")
    pipewire >"$work/pipewire.log" 2>&1 &
    pids+=($!)
    dbus-update-activation-environment --all || fail "cannot pass the session to the bus"
    gnome-shell --headless --wayland --no-x11 --virtual-monitor 1280x720 \
        --virtual-monitor 1920x1200 >"$work/shell.log" 2>&1 &
    pids+=($!)
    wait_for 300 grep -q "GNOME Shell started" "$work/shell.log" || fail "GNOME Shell did not start"
    export WAYLAND_DISPLAY=wayland-0
    "$work/wayland_pattern" desktop "$work/desktop.png" 1280x720 1920x1200 ||
        fail "cannot write the pattern"
    gsettings set org.gnome.desktop.background picture-options spanned
    gsettings set org.gnome.desktop.background picture-uri "file://$work/desktop.png"
}

# Monitor 1 (Meta-0) at the left at scale 1, monitor 2 (Meta-1) right of it at scale $1.
arrange() {
    local serial
    serial=$(display_config GetCurrentState | sed -n 's/^(uint32 \([0-9]*\),.*/\1/p')
    display_config ApplyMonitorsConfig "$serial" 1 \
        "[(0, 0, 1.0, uint32 0, true, [('Meta-0', '1280x720@60.000', @a{sv} {})]),
          (1280, 0, $1, uint32 0, false, [('Meta-1', '1920x1200@60.000', @a{sv} {})])]" \
        "@a{sv} {}" >/dev/null || fail "cannot arrange the monitors at scale $1"
    has_layout() { [ "$("$work/capture_probe" layout 2>/dev/null | tr '\n' ' ')" = "$1" ]; }
    local expected="Meta-0 0 0 1280 720 1280x720 compositor Meta-1 1280 0 1920 1200 1920x1200 compositor "
    wait_for 100 has_layout "$expected" ||
        fail "the monitors are not as arranged: $("$work/capture_probe" layout 2>&1)"
}

# The picture of monitor $1 is the background's part at 1:1 (on monitor 1 below the top bar
# and the notifications).
# Says why not in $why.
exact_picture() {
    local monitor=$1 file=$2 size area
    if [ "$monitor" = 1 ]; then
        size=1280x720 area=(0 150 1279 719)
    else
        size=1920x1200 area=(0 0 1919 1199)
    fi
    why=$("$work/wayland_pattern" size "$file")
    [ "$why" = "$size" ] || return 1
    why=$("$work/wayland_pattern" check "$file" "$monitor" "${area[@]}")
    [ "$why" = "offset 0 0" ]
}
# The portal saves its picture as ~/Screenshot*.png (or in the pictures folder).
no_picture_left() {
    [ -z "$(find "$HOME" -name '*.png' -print -quit)" ]
}

capture() {
    timeout 120 "$work/capture_probe" capture "$@" 2>>"$work/probe.log"
}

check_granted() {
    local scale=$1
    store SetPermission screenshot true screenshot "''" "['yes']" >/dev/null ||
        fail "cannot store the permission"
    for monitor in 1 2; do
        local result
        # The background may still be on its way after a change of the monitors.
        for _ in $(seq 20); do
            result=$(capture "$monitor" "$work/monitor.png") || fail "monitor $monitor: $result"
            exact_picture "$monitor" "$work/monitor.png" && break
            sleep 0.5
        done
        exact_picture "$monitor" "$work/monitor.png" ||
            fail "monitor $monitor at scale $scale is not 1:1: $result, $why"
        no_picture_left || fail "the portal's picture was left behind: $(find "$HOME" -name '*.png')"
        echo "scale $scale, monitor $monitor: $result, every pixel at its place; no picture left behind"
    done
}

check_refusals() {
    local result
    store SetPermission screenshot true screenshot "''" "['no']" >/dev/null
    result=$(capture 2 "$work/monitor.png")
    [ $? -eq 3 ] || fail "a stored \"no\" was not told as a refusal: $result"
    echo "stored \"no\": ${result%%$'\n'*}"
    result=$("$work/capture_probe" forget-refusal 2>>"$work/probe.log")
    [ "$result" = cleared ] && [ "$(stored_answer)" = none ] ||
        fail "the stored \"no\" was not cleared: $result, $(stored_answer)"
    echo "Ask Again: the stored \"no\" is cleared"

    # GNOME asks; the question's default button is Deny; Escape denies.
    capture 2 "$work/monitor.png" >"$work/answer.txt" &
    local probe=$!
    pids+=("$probe")
    sleep 3
    "$work/gnome_remote_keys" 0xff1b || fail "cannot type into the session"
    wait "$probe"
    [ $? -eq 3 ] && [ "$(stored_answer)" = no ] ||
        fail "Escape at the question: $(cat "$work/answer.txt"), stored $(stored_answer)"
    echo "the question denied with Escape: refused, the store holds \"no\""

    # GNOME's portal drops a request whose question is answered after about 25 s: "Allow" at
    # 40 s gives nothing, and nothing is stored. The waiting state's "Try Again" (the probe's
    # --try-again-after) closes that request and asks again; the answer to the new question
    # gives the picture.
    "$work/capture_probe" forget-refusal >/dev/null 2>>"$work/probe.log"
    capture --try-again-after 45 2 "$work/monitor.png" >"$work/answer.txt" &
    probe=$!
    pids+=("$probe")
    sleep 40
    kill -0 "$probe" 2>/dev/null || fail "the request ended before the answer: $(cat "$work/answer.txt")"
    # Tab moves from Deny to Allow.
    "$work/gnome_remote_keys" 0xff09 0xff0d || fail "cannot type into the session"
    sleep 10
    grep -q "trying again" "$work/answer.txt" ||
        fail "Allow after 40 s: $(cat "$work/answer.txt")"
    "$work/gnome_remote_keys" 0xff09 0xff0d || fail "cannot type into the session"
    wait "$probe" || fail "Allow after Try Again: $(cat "$work/answer.txt")"
    exact_picture 2 "$work/monitor.png" || fail "Allow after Try Again: not 1:1: $why"
    no_picture_left || fail "the portal's picture was left behind"
    echo "the question answered after 40 s: dropped by the portal; after Try Again and Allow:" \
        "$(tail -n 1 "$work/answer.txt"), exact; the store holds \"$(stored_answer)\""
}

# The window's screenshot area, where GNOME centres the window on monitor 1; the picture
# must fill it 1:1 (output 2's pattern at one offset over all of it).
check_program() {
    "$work/chromwick" --capture=2 >"$work/chromwick.log" 2>&1 &
    local app=$! shown=""
    pids+=("$app")
    # The portal takes one request at a time: a picture asked for while the program's own
    # request is open may never come, so each try has a short limit.
    for _ in $(seq 15); do
        sleep 2
        kill -0 "$app" 2>/dev/null || fail "the program ended"
        timeout 10 "$work/capture_probe" capture 1 "$work/shot.png" >/dev/null 2>&1 || continue
        result=$("$work/wayland_pattern" check "$work/shot.png" 2 290 270 940 570) || continue
        shown=$result
        break
    done
    kill "$app"
    wait "$app" 2>/dev/null
    [ -n "$shown" ] || fail "the picture of monitor 2 did not appear 1:1 in the window: $result"
    no_picture_left || fail "the program left the portal's picture behind"
    if grep -q "qt.qpa" "$work/chromwick.log"; then
        fail "Qt's platform warned: $(grep "qt.qpa" "$work/chromwick.log" | head -n 3)"
    fi
    echo "chromwick --capture=2 at scale 2: monitor 2's picture 1:1 in the window ($shown)," \
        "no picture left behind"
}

start_session
arrange 1.0
check_granted 1
arrange 2.0
check_granted 2
check_program
check_refusals
echo "PASS: GNOME Shell, scales 1 and 2: exact pixels, nothing left behind, refusals told and undone"
