#!/usr/bin/env bash
# Runs one test program under an X server of its own (the real xcb platform), so that
# tests running side by side never take each other's keyboard focus.
set -u
if [ -n "${CRUCIVERBE_TEST_OFFSCREEN:-}" ] || ! command -v Xvfb >/dev/null 2>&1; then
    QT_QPA_PLATFORM=offscreen exec "$@"
fi
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    kill "$xvfb" 2>/dev/null
    rm -rf "$work"
    exit 1
fi
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
"$@"
status=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$work"
exit "$status"
