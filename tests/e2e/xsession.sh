# Shared steps of the end-to-end sessions, sourced inside Xvfb (1024 x 768, no window manager:
# the window sits centred at (137, 121)).

# Starts the program and waits for its window; sets pid and wid, and gives the window the
# keyboard focus (there is no window manager to do it).
start_chromwick() {
    "$1" &
    pid=$!
    wid=""
    for _ in $(seq 50); do
        wid=$(xdotool search --onlyvisible --name '^Chromwick' 2>/dev/null | head -1 || true)
        [ -n "$wid" ] && break
        sleep 0.2
    done
    [ -n "$wid" ] || { echo "no Chromwick window appeared" >&2; return 1; }
    sleep 1
    xdotool windowfocus --sync "$wid"
}

# Presses Esc in the window and waits for the program to end.
quit_with_escape() {
    xdotool windowfocus --sync "$wid"
    xdotool key Escape
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || { wait "$pid"; return; }
        sleep 0.2
    done
    echo "the window did not close on Esc" >&2
    kill "$pid"
    return 1
}
