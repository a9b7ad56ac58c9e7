#!/usr/bin/env bash
# Under a real X server: Esc in the open named colour list closes the list, not the program
# (with the code field focused first, Qt would also run the window's Esc shortcut).
#   esc_in_dropdown.sh <chromwick binary>
set -euo pipefail

binary="$1"
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$binary" "$work/chromwick" # its settings file stays in the temporary folder

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
# 1024 x 768, no window manager: the window sits centred at (137, 121) on "Other Colours".
set -euo pipefail
"$1" &
pid=$!
wid=""
for _ in $(seq 50); do
    wid=$(xdotool search --onlyvisible --name '^Chromwick' 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.2
done
sleep 1
xdotool windowfocus --sync "$wid"
xdotool mousemove 737 191 click 1; sleep 0.4   # the HEX field
xdotool mousemove 437 141 click 1; sleep 0.8   # open the "Colours (X11):" list
xdotool key Escape; sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
    echo "Esc in the open list closed the program" >&2
    exit 1
fi
xdotool windowfocus --sync "$wid"
xdotool key Escape                              # now Esc quits
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || exit 0
    sleep 0.2
done
echo "Esc did not quit afterwards" >&2
kill "$pid"
exit 1
SESSION
chmod +x "$work/session.sh"
(cd "$work" && QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$work/session.sh" "$work/chromwick")
echo "Esc in the drop-down passed"
