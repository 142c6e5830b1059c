#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and
# runs them one after the other on all cores, within a given time: the file
# target two thirds of it, the settings store's target the rest.
#
# Usage: tools/fuzz.sh [SECONDS]   (default 60)
#
# The build goes to build-fuzz (QUILLMARK_FUZZ_BUILD_DIR overrides). The file
# target's seeds are written from the sample files, the settings store's are
# fuzz/registry-seeds; the corpora grow in build-fuzz/fuzz-corpus and
# build-fuzz/fuzz-corpus-registry, and findings (crash-*, leak-*, timeout-*,
# oom-*; registry-* for the settings store) go to build-fuzz/fuzz-findings.
# Exits with 1 when a run found anything.
set -eu

cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${1:-60}
FUZZ_BUILD=${QUILLMARK_FUZZ_BUILD_DIR:-build-fuzz}
SAMPLES=samples
JOBS=$(nproc)

cmake -S . -B "$FUZZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUILLMARK_FUZZ=ON -DQUILLMARK_BUILD_TESTS=OFF -DQUILLMARK_BUILD_BENCH=OFF -DQUILLMARK_WERROR=ON
cmake --build "$FUZZ_BUILD" -j "$JOBS" --target fuzz_quillmark fuzz_registry make_fuzz_seeds

SEEDS="$FUZZ_BUILD/fuzz-seeds"
CORPUS="$FUZZ_BUILD/fuzz-corpus"
FINDINGS="$FUZZ_BUILD/fuzz-findings"
rm -rf "$SEEDS" "$FINDINGS" "$FUZZ_BUILD/fuzz-registry.log"
mkdir -p "$CORPUS" "$FINDINGS"
"$FUZZ_BUILD/bin/make_fuzz_seeds" "$SAMPLES" "$SEEDS" "$FUZZ_BUILD/fuzz.dict"

FILE_SECONDS=$((SECONDS_TO_RUN * 2 / 3))
REGISTRY_SECONDS=$((SECONDS_TO_RUN - FILE_SECONDS))
mkdir -p "$CORPUS-registry"

status=0
QT_QPA_PLATFORM=offscreen "$FUZZ_BUILD/bin/fuzz_quillmark" -fork="$JOBS" -max_total_time="$FILE_SECONDS" \
    -max_len=65536 -rss_limit_mb=1500 -timeout=25 -ignore_timeouts=0 -ignore_ooms=0 \
    -dict="$FUZZ_BUILD/fuzz.dict" -artifact_prefix="$FINDINGS/" "$CORPUS" "$SEEDS" \
    > "$FUZZ_BUILD/fuzz.log" 2>&1 || status=$?
grep -E '^#[0-9]+: cov' "$FUZZ_BUILD/fuzz.log" | tail -n 1 || true
if [ "$status" -eq 0 ] && [ -z "$(ls -A "$FINDINGS")" ]; then
    "$FUZZ_BUILD/bin/fuzz_registry" -fork="$JOBS" -max_total_time="$REGISTRY_SECONDS" \
        -max_len=8192 -rss_limit_mb=1500 -timeout=25 -ignore_timeouts=0 -ignore_ooms=0 \
        -dict=fuzz/registry.dict -artifact_prefix="$FINDINGS/registry-" "$CORPUS-registry" fuzz/registry-seeds \
        > "$FUZZ_BUILD/fuzz-registry.log" 2>&1 || status=$?
    grep -E '^#[0-9]+: cov' "$FUZZ_BUILD/fuzz-registry.log" | tail -n 1 || true
fi
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$FINDINGS")" ]; then
    tail -n 60 "$FUZZ_BUILD/fuzz.log"
    [ -f "$FUZZ_BUILD/fuzz-registry.log" ] && tail -n 60 "$FUZZ_BUILD/fuzz-registry.log"
    echo "fuzzing found faults: $(ls "$FINDINGS")" >&2
    exit 1
fi
echo "fuzzing: no finding in $SECONDS_TO_RUN s"
