# Sourced by the end-to-end sessions (tests/wayland, tests/gnome) inside the session.

# Every process the session started, by pid.
pids=()

# Ends the session's processes, last started first, and before them the services of the given
# bus names that the session bus started (it knows their pids).
end_processes() {
    if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        local name pid
        for name in "$@"; do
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
    pids=()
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
