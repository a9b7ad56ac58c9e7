# Shared steps of the end-to-end sessions, sourced inside Xvfb (1024 x 768, no window manager:
# the window sits centred at (137, 121)). Every wait polls for its condition up to a deadline.

# Runs a command every 0.1 s until it succeeds; fails once `seconds` have passed.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

chromwick_window() {
    wid=$(xdotool search --onlyvisible --name '^Chromwick' 2>/dev/null | head -1 || true)
    [ -n "$wid" ]
}

window_in_place() {
    xdotool getwindowgeometry "$wid" 2>/dev/null | grep -q 'Position: 137,121'
}

# Starts the program and waits for its window in its place; sets pid and wid, and gives the
# window the keyboard focus (there is no window manager to do it).
start_chromwick() {
    "$1" &
    pid=$!
    wid=""
    wait_for 10 chromwick_window || { echo "no Chromwick window appeared" >&2; return 1; }
    wait_for 10 window_in_place || { echo "the window is not at (137, 121)" >&2; return 1; }
    xdotool windowfocus --sync "$wid"
}

title_is() {
    [ "$(xdotool getwindowname "$wid")" = "$1" ]
}

# Waits until the window's title is exactly the text.
wait_for_title() {
    wait_for 10 title_is "$1" || {
        echo "title: '$(xdotool getwindowname "$wid")', expected '$1'" >&2
        return 1
    }
}

# Records every title the window takes from now on, so that a title shown only for a moment
# (the one-second copy flash) is seen however late the session looks.
watch_titles() {
    titles=$(mktemp)
    xprop -spy -id "$wid" _NET_WM_NAME >"$titles" 2>/dev/null &
    spy=$!
    wait_for 10 test -s "$titles" # the spy is up: it has printed the present title
}

stop_watching_titles() {
    [ -n "${spy:-}" ] || return 0
    kill "$spy" 2>/dev/null || true
    wait "$spy" 2>/dev/null || true
    rm -f "$titles"
    spy=""
}

title_was_shown() {
    grep -qxF "_NET_WM_NAME(UTF8_STRING) = \"$1\"" "$titles"
}

# Waits until the window has shown the title since watch_titles.
wait_for_title_shown() {
    wait_for 10 title_was_shown "$1" || {
        echo "the window never showed the title '$1'; it showed:" >&2
        cat "$titles" >&2
        return 1
    }
}

program_ended() {
    ! kill -0 "$pid" 2>/dev/null
}

# Presses Esc in the window and waits for the program to end.
quit_with_escape() {
    xdotool windowfocus --sync "$wid"
    xdotool key Escape
    if wait_for 10 program_ended; then
        wait "$pid"
        return
    fi
    echo "the window did not close on Esc" >&2
    kill "$pid"
    return 1
}
