#!/usr/bin/env bash
# The real program, installed, keeps its settings in the user's configuration folder, even
# where it could write beside itself (as root); the same binary run from another folder (a
# portable copy) keeps them beside itself.
#   installed_settings.sh <build dir> <the build's install bin folder, e.g. /usr/local/bin>
# The installed copy runs in a private mount namespace where the scratch prefix's bin folder
# is mounted over the install folder: nothing is installed onto this machine.
set -euo pipefail

build="$1"
installed="$2"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
for tool in Xvfb xdotool cmake unshare mount; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
[ -d "$installed" ] || { echo "SKIP: $installed does not exist here"; exit 77; }
# Root may mount in a new mount namespace; anyone else needs a user namespace for it.
if unshare --mount true 2>/dev/null; then
    namespace=(unshare --mount)
elif unshare --mount --map-root-user true 2>/dev/null; then
    namespace=(unshare --mount --map-root-user)
else
    echo "SKIP: no private mount namespace here"
    exit 77
fi
source "$root/tools/xdisplay.sh"

work="$(mktemp -d)"
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
bin="$work/prefix/bin"
[ -w "$bin" ] || { echo "the scratch bin folder is not writable"; exit 1; }
start_xvfb

# run <config folder> <command...>: start, wait for the window, quit with Esc.
run() {
    local config="$1"
    shift
    mkdir -p "$config"
    (cd "$work" && exec env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$config" "$@") &
    local pid=$!
    open_and_quit "$pid"
}

fail() {
    echo "$1"
    echo "scratch prefix:"; ls -la "$bin"
    echo "configuration folder:"; find "$work/config" "$work/config-portable" 2>/dev/null
    exit 1
}

# A portable copy: beside the program.
run "$work/config-portable" "$bin/chromwick"
[ -f "$bin/chromwick2.preview" ] || fail "a portable copy wrote no settings beside itself"
[ -z "$(find "$work/config-portable" -type f)" ] ||
    fail "a portable copy wrote into the configuration folder"
rm "$bin/chromwick2.preview"

# The same binary as the installed copy, running from $installed.
run "$work/config" "${namespace[@]}" sh -c 'mount --bind "$1" "$2" && exec "$2/chromwick"' \
    sh "$bin" "$installed"
[ -f "$work/config/Chromwick/chromwick2.preview" ] ||
    fail "the installed copy wrote no $work/config/Chromwick/chromwick2.preview"
[ ! -e "$bin/chromwick2.preview" ] || fail "the installed copy wrote its settings beside itself"
[ -z "$(find "$bin" -name '.chromwick-probe-*')" ] || fail "a probe file was left beside it"

# It reads them from there too: a list written into the file comes back at the next close.
printf '%s\r\n' 1 0 0 0 1 1 "Trebuchet MS" 10 0 1 1 2 336699 >"$work/config/Chromwick/chromwick2.preview"
run "$work/config" "${namespace[@]}" sh -c 'mount --bind "$1" "$2" && exec "$2/chromwick"' \
    sh "$bin" "$installed"
[ "$(tail -n 1 "$work/config/Chromwick/chromwick2.preview")" = $'336699\r' ] ||
    fail "the installed copy did not read its settings from the configuration folder"
[ ! -e "$bin/chromwick2.preview" ] || fail "the installed copy wrote its settings beside itself"
echo "installed copy: settings in the configuration folder; portable copy: beside itself"
