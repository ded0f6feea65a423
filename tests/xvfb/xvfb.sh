# Shared by the scripts that drive the real window under Xvfb; source it.

# Starts an X server of the given screen size (e.g. 1600x1200) on a display nobody uses,
# stopped when the script exits (stop_xvfb; a script with more to clean up sets its own
# trap that calls it), and points DISPLAY at it.
start_xvfb() {
    local number=$((90 + RANDOM % 100))
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    local display=:$number
    # -noreset: without it the server resets when its last client leaves, and a program
    # started in that instant cannot connect.
    Xvfb "$display" -screen 0 "$1x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    trap stop_xvfb EXIT
    export DISPLAY=$display
    # Up to 10 s for the server to answer.
    local deadline=$((SECONDS + 10))
    until xdpyinfo >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "Xvfb did not start within 10 s" >&2; exit 1; }
        sleep 0.1
    done
    unset QT_QPA_PLATFORM
}

stop_xvfb() {
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
}

# Starts the program with the given arguments and waits for its window; sets pid,
# window, and search_x and search_y, the middle of "Chercher" on the screen.
start_program() {
    "$program" "$@" >/dev/null 2>&1 &
    pid=$!
    window=""
    # Up to 60 s for the window to show: the sanitizer build starts slowly on a busy machine.
    local deadline=$((SECONDS + 60))
    while [ -z "$window" ] && [ "$SECONDS" -lt "$deadline" ]; do
        window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Lacunex\*?$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] || sleep 0.1
    done
    [ -n "$window" ] || { echo "the window did not show within 60 s" >&2; exit 1; }
    sleep 0.5
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The bar along the window's bottom; "Chercher" is second from the left in it.
    search_x=$((X + 4 + 151 + 67))
    search_y=$((Y + HEIGHT - 4 - 58 + 9 + 20))
}
