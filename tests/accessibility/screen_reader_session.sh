#!/usr/bin/env bash
# Starts the program as a screen reader meets it and runs a check against it: on a virtual X
# display of its own (Xvfb picks a free one), with a private session bus, the accessibility bus
# and its registry (at-spi2-core's launcher) and Qt's AT-SPI bridge switched on. The check is a
# python3-pyatspi script that reads the program's accessibility tree and drives its keyboard.
# Every process started here is ended by its pid. Exit code 77: a tool is missing.
#   screen_reader_session.sh <chromwick binary> <check.py> [settings file]
set -euo pipefail

binary="$1"
check="$2"
settings="${3:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb xdotool dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
[ -x "$launcher" ] || { echo "SKIP: at-spi2-core missing"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi missing"; exit 77; }

source "$here/../../tools/xdisplay.sh"
work="$(mktemp -d)"
bus_pid=""
launcher_pid=""
app_pid=""
end_pid() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
finish() {
    end_pid "$app_pid"
    end_pid "$launcher_pid" # it ends the accessibility bus and the registry it started
    end_pid "$bus_pid"
    stop_xvfb
    rm -rf "$work"
}
trap finish EXIT

start_xvfb 1024x768x24
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>/dev/null &
bus_pid=$!
deadline=$((SECONDS + 30))
until [ -s "$work/bus" ]; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "the session bus did not start" >&2; exit 1; }
    sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS="$(head -1 "$work/bus")"
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately 2>/dev/null &
launcher_pid=$!

# A copy of its own: the settings file it reads and writes stays in the temporary folder.
cp "$binary" "$work/chromwick"
[ -z "$settings" ] || cp "$settings" "$work/chromwick2.preview"
(cd "$work" && QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
    XDG_CONFIG_HOME="$work" exec ./chromwick) &
app_pid=$!
wait_for_window "$app_pid"
status=0
/usr/bin/python3 "$check" "$app_pid" "$wid" || status=$?
quit_with_esc "$app_pid" || status=1
app_pid=""
exit "$status"
