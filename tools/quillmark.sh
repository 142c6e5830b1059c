#!/bin/sh
# Installs what a fresh Debian 12 machine lacks, builds Quillmark and then either
# runs it on the bundled sample document ("run") or runs all tests ("test").
set -eu

cd "$(dirname "$0")/.."
BUILD=${QUILLMARK_BUILD_DIR:-build}
PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-translations-l10n libtiff-dev libzstd-dev libgtest-dev fonts-liberation2 fonts-dejavu-core fonts-urw-base35 icc-profiles-free libfreetype-dev libpoppler-qt6-dev libzint-dev zbar-tools clang libclang-rt-14-dev"

install_packages() {
    missing=""
    for p in $PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO apt-get update
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
}

build() {
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMARK_WERROR=ON
    cmake --build "$BUILD" -j "$(nproc)"
}

case "${1:-}" in
run)
    install_packages
    build
    sample="$BUILD/sample.afp"
    "$BUILD/bin/make_sample_afp" "$sample"
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        "$BUILD/bin/quillmark" "$sample"
    else
        "$BUILD/bin/kestrin" /extract "$sample"
        echo "No display: wrote the text dump of $sample to $sample.txt"
    fi
    ;;
test)
    install_packages
    build
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
    # The decoder reads untrusted files: its tests run once more with
    # AddressSanitizer and UndefinedBehaviorSanitizer (only that test program).
    # g++ 12 gives false "may be used uninitialized" warnings for std::variant
    # under the sanitizers; that one warning is off in this build.
    ASAN_BUILD=${QUILLMARK_ASAN_BUILD_DIR:-build-asan}
    cmake -S . -B "$ASAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMARK_ASAN=ON -DQUILLMARK_WERROR=ON \
        -DQUILLMARK_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS=-Wno-maybe-uninitialized
    cmake --build "$ASAN_BUILD" -j "$(nproc)" --target test_decoder
    ctest --test-dir "$ASAN_BUILD/tests/decoder" --output-on-failure -j "$(nproc)"
    # The whole path from the file to the dump and the drawn pages, and the
    # settings store, fuzzed for a minute with clang's libFuzzer under both
    # sanitizers.
    sh tools/fuzz.sh 60
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
