#!/usr/bin/env bash
# End to end under a real X server: an installed copy is changed through its window, quits
# with Esc, and its settings file holds exactly what was changed; the next start restores it
# and writes the same file again.
#   settings_roundtrip.sh <build dir>
set -euo pipefail

build="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
for tool in xvfb-run xdotool xprop cmake; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
mkdir -p "$work/cwd" "$work/config"
settings="$work/prefix/bin/chromwick2.preview"

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
# Runs inside Xvfb; see xsession.sh.
set -euo pipefail
binary="$1"; phase="$2"
source "$E2E_LIB"
start_chromwick "$binary"
if [ "$phase" = first ]; then
    watch_titles
    trap stop_watching_titles EXIT
    xdotool mousemove 872 185 click 1                       # the "Safe Colours (216)" tab
    xdotool mousemove 200 153 click --repeat 2 --delay 80 1 # double-click FFFFCC
    # The title flash, exactly as the window manager is given it (nothing appended).
    wait_for_title_shown "Chromwick [copy colour : #FFFFCC]"
    xdotool mousemove 300 203 click --repeat 2 --delay 80 1 # double-click FF9933
    wait_for_title_shown "Chromwick [copy colour : #FF9933]"
    stop_watching_titles
    xdotool mousemove 662 132 click 1 # untick "Copy to clipboard with Double click "
fi
xdotool mousemove 500 400
wait_for_title "Chromwick"
quit_with_escape
SESSION
chmod +x "$work/session.sh"

run_session() {
    (cd "$work/cwd" && QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" E2E_LIB="$here/xsession.sh" \
        xvfb-run -a -s "-screen 0 1024x768x24" "$work/session.sh" "$work/prefix/bin/chromwick" "$1")
}

expected=$(printf '%s\r\n' 1 0 0 0 1 0 "Trebuchet MS" 10 0 1 1 0 FFFFCC FF9933)

run_session first
[ -f "$settings" ] || { echo "no settings file at $settings"; exit 1; }
if [ "$(cat "$settings")" != "$expected" ] || [ "$(tail -c 2 "$settings" | od -An -c | tr -d ' ')" != '\r\n' ]; then
    echo "first close wrote:"; od -c "$settings"; exit 1
fi
cp "$settings" "$work/first"

run_session second
if ! cmp -s "$settings" "$work/first"; then
    echo "second close wrote something else:"; od -c "$settings"; exit 1
fi
[ ! -e "$work/prefix/bin/chromwick2.preview.bak" ] || { echo "unexpected backup"; exit 1; }
echo "settings round trip passed"
