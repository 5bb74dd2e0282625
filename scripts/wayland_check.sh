#!/usr/bin/env bash
# Runs the figure-eight and the introduction a few seconds on the real main
# window under a headless Wayland compositor (weston), where a pixel the
# program leaves unpainted shows as a hole: fails on a hole, on a picture
# that differs from a full repaint, or on any warning Qt prints. Then asks the
# time window and a dialog to maximise, go full screen and minimise, as the
# title bars Qt draws there ask, and to come back: fails when the program dies
# (a protocol error ends it), a window does not keep its size or come back, or
# does not end telling the compositor it takes one size.
# Last, weston runs on a virtual X server (Xvfb), so that keys sent with
# xdotool reach its own bindings: it maximises, fills the screen with and
# maximises again the main window, the time window, the About box and a
# message box in turn while the run repaints, then gives and takes the two
# states in quick turns (down to back to back, faster than a state is handed
# back); fails when the program dies, prints anything on stderr (a protocol
# error), or a window is not back at its size.
# Needs a built run_cost (build/tools/runmodel_demo/run_cost); no display.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RUN_COST="${RUN_COST:-$ROOT/build/tools/runmodel_demo/run_cost}"
STEPS="${WAYLAND_CHECK_STEPS:-1500}"

fail() {
    echo "wayland check: $*" >&2
    exit 1
}

[ -x "$RUN_COST" ] || fail "no $RUN_COST: build first"
for tool in weston Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

WORK="$(mktemp -d)"
WESTON_PID=""
PIDS=()
cleanup() {
    local i pid
    # The last started first: the program, then its compositor, then the X server.
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        pid="${PIDS[$i]}"
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$WESTON_PID" ]; then
        kill "$WESTON_PID" 2>/dev/null || true
        wait "$WESTON_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
SOCKET="orbivelle-check"
# The compositor's own background in a colour the sky never has, for
# screenshots taken by hand (weston-screenshooter) while looking into a fault.
cat >"$WORK/weston.ini" <<'INI'
[shell]
background-color=0xffff00ff
panel-position=none
INI
weston --backend=headless-backend.so --use-pixman --width=1920 --height=1080 \
    --socket="$SOCKET" --config="$WORK/weston.ini" --idle-time=0 >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
for _ in $(seq 50); do
    [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && break
    kill -0 "$WESTON_PID" 2>/dev/null || { cat "$WORK/weston.log" >&2; fail "weston did not start"; }
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$SOCKET" ] || fail "weston opened no socket"

# How many windows the program last told the compositor they take one size
# (an xdg_toplevel whose least and greatest sizes were last set equal), read
# from the requests libwayland traces on stderr.
windows_of_one_size() {
    awk '/-> xdg_toplevel@[0-9]+\.set_(min|max)_size\(/ {
            match($0, /xdg_toplevel@[0-9]+/); id = substr($0, RSTART, RLENGTH)
            match($0, /\([0-9]+, [0-9]+\)/); size = substr($0, RSTART, RLENGTH)
            if ($0 ~ /set_min_size/) least[id] = size; else greatest[id] = size
        }
        END {
            n = 0
            for (id in greatest) if (greatest[id] == least[id] && greatest[id] != "(0, 0)") n++
            print n
        }' "$1"
}

status=0
for mode in check check-intro window-states; do
    # The window states run traces its requests: the time window and the
    # About box must end telling the compositor their one size.
    trace=""
    [ "$mode" = window-states ] && trace=client
    if ! WAYLAND_DEBUG="$trace" WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland "$RUN_COST" "$mode" "$STEPS" \
        >"$WORK/out" 2>"$WORK/trace"; then
        echo "wayland check: run_cost $mode failed" >&2
        status=1
    fi
    cat "$WORK/out"
    grep -v '^\[ *[0-9.]*\] ' "$WORK/trace" >"$WORK/err" || true
    if [ -s "$WORK/err" ]; then
        echo "wayland check: run_cost $mode printed on stderr:" >&2
        cat "$WORK/err" >&2
        status=1
    fi
    if [ -n "$trace" ] && [ "$(windows_of_one_size "$WORK/trace")" -lt 2 ]; then
        echo "wayland check: the time window and the About box did not tell the compositor their size" >&2
        status=1
    fi
done

# Waits up to five seconds for the socket $1 of the weston whose process is $2.
wait_for_socket() {
    for _ in $(seq 50); do
        [ -S "$XDG_RUNTIME_DIR/$1" ] && return 0
        kill -0 "$2" 2>/dev/null || break
        sleep 0.1
    done
    cat "$WORK/weston-keys.log" >&2
    fail "weston on the X server opened no socket"
}

# The compositor's own key bindings (the modifier is Super): each window is
# maximised, made full screen, then maximised again a second time, then the
# quick turns.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
[ -s "$WORK/display" ] || { cat "$WORK/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=":$(cat "$WORK/display")"
KEYS_SOCKET="orbivelle-keys"
weston --backend=x11-backend.so --use-pixman --width=1920 --height=1080 \
    --socket="$KEYS_SOCKET" --config="$WORK/weston.ini" --idle-time=0 >"$WORK/weston-keys.log" 2>&1 &
PIDS+=($!)
wait_for_socket "$KEYS_SOCKET" "${PIDS[-1]}"
# Keys go to the X window under the pointer: weston's, which fills the screen.
xdotool mousemove 1919 1079
WAYLAND_DISPLAY="$KEYS_SOCKET" QT_QPA_PLATFORM=wayland "$RUN_COST" compositor-states 14 >"$WORK/out" 2>"$WORK/err" &
RUN_PID=$!
PIDS+=($RUN_PID)
for window in "main window" "time window" "About box" "message box"; do
    for _ in $(seq 300); do
        grep -q "^ready $window\$" "$WORK/out" && break
        kill -0 "$RUN_PID" 2>/dev/null || break
        sleep 0.1
    done
    grep -q "^ready $window\$" "$WORK/out" || break
    for key in super+shift+m super+shift+f super+shift+m; do
        sleep 1.5
        xdotool key "$key"
    done
    # Then in quick turns, faster than the program hands a state back: each
    # turn is a gap in seconds (0: back to back) and the keys.
    for turn in "0.2 m f m f m f" "0.1 f m f m f m" "0.05 m f m f m f" "0 m f m f m f" "0 f m f m"; do
        sleep 0.6
        read -r gap keys <<<"$turn"
        if [ "$gap" = 0 ]; then
            # shellcheck disable=SC2086 # one key a word
            xdotool key $(printf 'super+shift+%s ' $keys)
        else
            for key in $keys; do
                xdotool key "super+shift+$key"
                sleep "$gap"
            done
        fi
    done
done
run_status=0
wait "$RUN_PID" || run_status=$?
cat "$WORK/out"
if [ "$run_status" -ne 0 ]; then
    echo "wayland check: run_cost compositor-states failed (exit $run_status)" >&2
    status=1
fi
if [ -s "$WORK/err" ]; then
    echo "wayland check: run_cost compositor-states printed on stderr:" >&2
    cat "$WORK/err" >&2
    status=1
fi
exit "$status"
