#!/usr/bin/env bash
# Runs one test program under an X server of its own (the real xcb platform), so that
# tests running side by side never take each other's keyboard focus.
set -u
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# A home of its own: the tests' per-user files (QStandardPaths' test mode lives under the
# home) are never another test's, also when the tests run side by side.
mkdir "$work/home"
export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
if [ -n "${CRUCIVERBE_TEST_OFFSCREEN:-}" ] || ! command -v Xvfb >/dev/null 2>&1; then
    QT_QPA_PLATFORM=offscreen "$@"
    exit
fi

# Servers starting at the same moment can race for a display number: keep a server only
# when it owns the display's socket, the one clients try first.
owns_display() {  # owns_display PID NUMBER
    local inode
    for inode in $(awk -v name="@/tmp/.X11-unix/X$2" '$8 == name { print $7 }' /proc/net/unix); do
        ls -l "/proc/$1/fd" 2>/dev/null | grep -q "socket:\\[$inode\\]" && return 0
    done
    return 1
}
start_server() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 200); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || return 1
    local display
    display=$(tr -dc '0-9' <"$work/display")
    owns_display "$xvfb" "$display" || return 1
    export DISPLAY=":$display"
}
for _ in 1 2 3 4 5; do
    start_server && break
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    xvfb=
    sleep 0.$((RANDOM % 9 + 1))
done
if [ -z "$xvfb" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export QT_QPA_PLATFORM=xcb
"$@"
