# Sourced by scripts that drive Chromwick on a virtual X display of their own (no window
# manager: the scripts give the window the focus themselves). Needs Xvfb and xdotool.
#   start_xvfb [WxHxD]       start Xvfb (96 dpi) on a free display; sets DISPLAY and xvfb_pid
#   wait_for_window PID      wait for PID's "Chromwick" window; sets wid, focuses it
#   quit_with_esc PID        press Esc until PID ends (it writes its settings on the way)
#   open_and_quit PID        both; ends PID when its window never came
#   stop_xvfb                end the Xvfb started here

start_xvfb() {
    local number_file
    number_file="$(mktemp)"
    # -displayfd: Xvfb picks a free display and writes its number once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -dpi 96 -nolisten tcp 3>"$number_file" 2>/dev/null &
    xvfb_pid=$!
    local deadline=$((SECONDS + 30))
    until grep -q '^[0-9][0-9]*$' "$number_file" 2>/dev/null; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
            rm -f "$number_file"
            echo "Xvfb did not start" >&2
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=":$(head -1 "$number_file")"
    export DISPLAY
    rm -f "$number_file"
}

stop_xvfb() {
    [ -n "${xvfb_pid:-}" ] || return 0
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
}

wait_for_window() {
    local pid="$1" deadline=$((SECONDS + 30))
    wid=""
    while [ -z "$wid" ]; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended before its window appeared" >&2
            return 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "no Chromwick window appeared" >&2
            return 1
        fi
        wid="$(xdotool search --onlyvisible --name '^Chromwick' 2>/dev/null | head -1 || true)"
        [ -n "$wid" ] || sleep 0.1
    done
    xdotool windowfocus --sync "$wid"
}

quit_with_esc() {
    local pid="$1" deadline=$((SECONDS + 30)) next_press=0
    while kill -0 "$pid" 2>/dev/null; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "the window did not close on Esc" >&2
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
            return 1
        fi
        # A key sent before the window takes it is lost: press again while it runs.
        if [ "$SECONDS" -ge "$next_press" ]; then
            xdotool windowfocus --sync "$wid" 2>/dev/null || true
            xdotool key Escape 2>/dev/null || true
            next_press=$((SECONDS + 2))
        fi
        sleep 0.1
    done
    wait "$pid"
}

open_and_quit() {
    local pid="$1"
    if ! wait_for_window "$pid"; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        return 1
    fi
    quit_with_esc "$pid"
}
