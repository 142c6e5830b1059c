#!/bin/sh
# Builds the fuzz target with clang (libFuzzer, AddressSanitizer, UBSan) and
# runs it for a given time on all cores.
#
# Usage: tools/fuzz.sh [SECONDS]   (default 60)
#
# The build goes to build-fuzz (QUILLMARK_FUZZ_BUILD_DIR overrides), the seeds
# are written from the sample files, the corpus grows in build-fuzz/fuzz-corpus
# and findings (crash-*, leak-*, timeout-*, oom-*) go to build-fuzz/fuzz-findings.
# Exits with 1 when the run found anything.
set -eu

cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${1:-60}
FUZZ_BUILD=${QUILLMARK_FUZZ_BUILD_DIR:-build-fuzz}
SAMPLES=samples
JOBS=$(nproc)

cmake -S . -B "$FUZZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUILLMARK_FUZZ=ON -DQUILLMARK_BUILD_TESTS=OFF -DQUILLMARK_BUILD_BENCH=OFF -DQUILLMARK_WERROR=ON
cmake --build "$FUZZ_BUILD" -j "$JOBS" --target fuzz_quillmark make_fuzz_seeds

SEEDS="$FUZZ_BUILD/fuzz-seeds"
CORPUS="$FUZZ_BUILD/fuzz-corpus"
FINDINGS="$FUZZ_BUILD/fuzz-findings"
rm -rf "$SEEDS" "$FINDINGS"
mkdir -p "$CORPUS" "$FINDINGS"
"$FUZZ_BUILD/bin/make_fuzz_seeds" "$SAMPLES" "$SEEDS" "$FUZZ_BUILD/fuzz.dict"

status=0
QT_QPA_PLATFORM=offscreen "$FUZZ_BUILD/bin/fuzz_quillmark" -fork="$JOBS" -max_total_time="$SECONDS_TO_RUN" \
    -max_len=65536 -rss_limit_mb=1500 -timeout=25 -ignore_timeouts=0 -ignore_ooms=0 \
    -dict="$FUZZ_BUILD/fuzz.dict" -artifact_prefix="$FINDINGS/" "$CORPUS" "$SEEDS" \
    > "$FUZZ_BUILD/fuzz.log" 2>&1 || status=$?
grep -E '^#[0-9]+: cov' "$FUZZ_BUILD/fuzz.log" | tail -n 1 || true
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$FINDINGS")" ]; then
    tail -n 60 "$FUZZ_BUILD/fuzz.log"
    echo "fuzzing found faults: $(ls "$FINDINGS")" >&2
    exit 1
fi
echo "fuzzing: no finding in $SECONDS_TO_RUN s"
