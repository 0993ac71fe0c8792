#!/usr/bin/env bash
# Builds and starts Cruciverbe (./dev.sh run) or builds and runs its whole test suite
# (./dev.sh test), installing the Debian packages it needs first.
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
                qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-urw-base35
                wfrench hunspell-fr dict-freedict-fra-eng mythes-fr)
test_packages=(xvfb xauth xdotool x11-xkb-utils imagemagick
               desktop-file-utils appstream dpkg-dev lintian
               clang libclang-rt-14-dev util-linux python3 poppler-utils nodejs
               shared-mime-info xdg-utils libglib2.0-bin python3-pyatspi at-spi2-core)
# Debian's npm, unless the installed nodejs brings its own (NodeSource's conflicts with it).
command -v npm >/dev/null 2>&1 || test_packages+=(npm)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc)

build() {  # build DIR [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

case "${1:-run}" in
run)
    install_missing "${build_packages[@]}"
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
    exec build/cruciverbe
    ;;
test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    # The benchmarks are built too (not run), so that a change that breaks them is seen.
    build build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRUCIVERBE_BENCH=ON
    mkdir -p build-test
    ctest --test-dir build-test --output-on-failure -j "$jobs" | tee build-test/ctest.log
    # Once more under AddressSanitizer and UndefinedBehaviorSanitizer: any report fails.
    export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DCRUCIVERBE_SANITIZE=ON -DCRUCIVERBE_TOOLS=OFF
    ctest --test-dir build-asan --output-on-failure -j "$jobs" | tee build-asan/ctest.log
    fuzzed=0
    if [ -x fuzz/run.sh ]; then
        fuzz/run.sh | tee build-asan/fuzz.log
        fuzzed=$(grep -c ', no fault$' build-asan/fuzz.log || true)
    fi
    # Reached only when every step passed (set -e and pipefail stop at the first failure).
    ran=0
    for log in build-test/ctest.log build-asan/ctest.log; do
        ran=$((ran + $(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -1)))
    done
    echo "suite: $((ran + fuzzed)) passed, 0 failed"
    ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
