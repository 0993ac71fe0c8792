#!/usr/bin/env bash
# Builds the benchmarks in BUILD_DIR and runs them under an X server of their own (the real
# xcb platform, as users have), then prints the report.
#   bench/run.sh BUILD_DIR [cruciverbe_bench options, e.g. --startup-runs 25]
# With CRUCIVERBE_BENCH_WRAPPER set, the program runs under it (e.g. "valgrind --tool=callgrind").
set -euo pipefail
if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [options]" >&2
    exit 2
fi
build=$1
shift
cmake --build "$build" --target cruciverbe_bench >/dev/null
program=$(find "$build" -name cruciverbe_bench -type f -perm -u+x | head -n 1)
if [ -z "$program" ]; then
    echo "no cruciverbe_bench in $build" >&2
    exit 2
fi

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
cleanup() {
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 2
fi
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# Without a session bus, every Qt start would fork a dbus-launch that fails: a cost no
# desktop has, which would swell the floor of the start-up figure.
export DBUS_SESSION_BUS_ADDRESS=disabled:
# shellcheck disable=SC2086  # the wrapper is a command line of its own
${CRUCIVERBE_BENCH_WRAPPER:-} "$program" "$@"
