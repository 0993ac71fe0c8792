#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS (default 60), side by
# side, from a seed corpus made of the test fixtures. Any crash, sanitizer report, leak, hang
# or runaway memory fails the run; the input that caused it is kept in build-fuzz/artifacts/
# (FUZZ_BUILD_DIR chooses another build directory).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD_DIR:-build-fuzz}
[[ $build == /* ]] || build="$PWD/$build"
targets=(fuzz_field_reader fuzz_grid_file fuzz_progress_file fuzz_round_trip
         fuzz_ipuz_reader)
# Grid and progress files are about 1 KB: 4 KB leaves room for a damaged one. The round-trip
# target draws 198 to 236 values from its input and needs more.
# An ipuz file of 14 x 14 with its clues is 5 to 8 KB.
declare -A max_len=([fuzz_field_reader]=4096 [fuzz_grid_file]=4096 [fuzz_progress_file]=4096
                    [fuzz_round_trip]=8192
                    [fuzz_ipuz_reader]=16384)

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCRUCIVERBE_FUZZ=ON -DBUILD_TESTING=OFF -DCRUCIVERBE_TOOLS=OFF >/dev/null
cmake --build "$build" --target fuzz_targets

# The fixtures are copied, never fuzzed in place: libFuzzer writes new inputs into the first
# corpus directory it is given.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds" "$build/artifacts"
find tests/data -maxdepth 1 -type f -exec cp {} "$seeds"/ \;
cp tests/data/ipuz/*.ipuz "$seeds"/
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target"
done

# The targets' scratch files stay in the build directory, also when a crash leaves them.
export TMPDIR="$build/tmp"
mkdir -p "$TMPDIR"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

pids=()
for target in "${targets[@]}"; do
    "$build/fuzz/$target" "$build/corpus/$target" "$seeds" \
        -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
        >"$build/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log")
        echo "$target: ${runs:-?} runs in ${seconds} s, no fault"
    else
        failed=1
        echo "$target: FAILED (log $build/$target.log)" >&2
        tail -n 40 "$build/$target.log" >&2
    fi
done
exit "$failed"
