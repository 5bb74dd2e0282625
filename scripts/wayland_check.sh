#!/usr/bin/env bash
# Runs the figure-eight and the introduction a few seconds on the real main
# window under a headless Wayland compositor (weston), where a pixel the
# program leaves unpainted shows as a hole: fails on a hole, on a picture
# that differs from a full repaint, or on any warning Qt prints. Then asks the
# time window and a dialog to maximise, go full screen and minimise, as the
# title bars Qt draws there ask, and to come back: fails when the program dies
# (a protocol error ends it), a window does not keep its size or come back.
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
command -v weston >/dev/null || fail "weston is not installed"

WORK="$(mktemp -d)"
WESTON_PID=""
cleanup() {
    [ -z "$WESTON_PID" ] || kill "$WESTON_PID" 2>/dev/null || true
    [ -z "$WESTON_PID" ] || wait "$WESTON_PID" 2>/dev/null || true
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

status=0
for mode in check check-intro window-states; do
    if ! WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland "$RUN_COST" "$mode" "$STEPS" \
        >"$WORK/out" 2>"$WORK/err"; then
        echo "wayland check: run_cost $mode failed" >&2
        status=1
    fi
    cat "$WORK/out"
    if [ -s "$WORK/err" ]; then
        echo "wayland check: run_cost $mode printed on stderr:" >&2
        cat "$WORK/err" >&2
        status=1
    fi
done
exit "$status"
