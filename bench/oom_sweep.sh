#!/bin/sh
# The batch dump (kestrin /extract) of a 6 MB mixed input under an
# address-space limit (ulimit -v), swept in steps: every run must end, with a
# message and a non-zero status when it runs out of memory, and leave either
# the whole dump or no file at all. One row per limit:
#   limit KiB | exit status | how it ended | temporary files left | dump left |
#   the dump against that of a run without limit | first line of its error
#   stream (and the line that says where it stopped, where that is another)
# "how it ended": exit (a status of its own), signal N, abort (SIGABRT or
# "terminate called"), hang (still running at the time-out, ended by SIGTERM)
# or HANG (not even SIGTERM ended it: killed).
#
# Usage: bench/oom_sweep.sh [BUILD_DIR] [FROM_KIB] [TO_KIB] [STEP_KIB] [TIMEOUT_S]
#   defaults: build 100000 600000 10000 30
# Not part of the test run. Needs bench_dump and kestrin built in BUILD_DIR.
set -u

build=${1:-build}
from=${2:-100000}
to=${3:-600000}
step=${4:-10000}
limit_seconds=${5:-30}
kestrin=$build/bin/kestrin
bench_dump=$build/bin/bench_dump
for program in "$kestrin" "$bench_dump"; do
    if [ ! -x "$program" ]; then
        echo "oom_sweep: $program is missing; build the project first" >&2
        exit 2
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/oom_sweep.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
# Settings of their own: the defaults, the program language English.
export XDG_CONFIG_HOME="$work/config"
export QUILLMARK_CONFIG_DIR="$work/config"
mkdir -p "$work/config"
input=$work/mixed6.afp
"$bench_dump" write mixed 6 "$input" >/dev/null || exit 1

# A run in a folder of its own, so that whatever it leaves is seen.
# run FOLDER [KIB]: leaves status, stderr and the folder's files.
run() {
    folder=$1
    mkdir -p "$folder"
    ln "$input" "$folder/input.afp" 2>/dev/null || cp "$input" "$folder/input.afp"
    if [ $# -ge 2 ]; then
        timeout -k 5 "$limit_seconds" bash -c 'ulimit -v "$1" && exec "$2" /extract "$3"' bash "$2" "$kestrin" \
            "$folder/input.afp" >"$folder/stdout" 2>"$folder/stderr"
    else
        timeout -k 5 "$limit_seconds" "$kestrin" /extract "$folder/input.afp" >"$folder/stdout" 2>"$folder/stderr"
    fi
    echo $? >"$folder/status"
}

run "$work/reference"
if [ "$(cat "$work/reference/status")" != 0 ] || [ ! -f "$work/reference/input.afp.txt" ]; then
    echo "oom_sweep: the run without a limit failed:" >&2
    cat "$work/reference/stderr" >&2
    exit 1
fi
reference=$work/reference/input.afp.txt
echo "input: $(wc -c <"$input") bytes; dump without limit: $(wc -c <"$reference") bytes"
echo

printf '%-8s | %-6s | %-9s | %-3s | %-4s | %-8s | %s\n' "limit" "status" "ended" "tmp" "dump" "complete" "first line of stderr"
printf '%s\n' "---------+--------+-----------+-----+------+----------+---------------------"
kib=$from
while [ "$kib" -le "$to" ]; do
    folder=$work/$kib
    run "$folder" "$kib"
    status=$(cat "$folder/status")
    ended=exit
    if [ "$status" = 124 ]; then
        ended=hang
    elif [ "$status" = 137 ]; then
        ended=HANG
    elif [ "$status" = 134 ] || grep -q '^terminate called' "$folder/stderr"; then
        ended=abort
    elif [ "$status" -gt 128 ]; then
        ended="signal $((status - 128))"
    fi
    temporaries=$(find "$folder" -name '*.quillmark-tmp' | wc -l)
    dump=no
    complete=-
    if [ -f "$folder/input.afp.txt" ]; then
        dump=yes
        if cmp -s "$folder/input.afp.txt" "$reference"; then complete=equal; else complete=DIFFERS; fi
    fi
    # The first line; where another line says where the run stopped, that line too.
    first=$(head -n 1 "$folder/stderr")
    stopped=$(grep -m 1 'Processing stopped' "$folder/stderr")
    if [ -n "$stopped" ] && [ "$stopped" != "$first" ]; then first="$first / $stopped"; fi
    first=$(printf '%s' "$first" | cut -c 1-150)
    printf '%-8s | %-6s | %-9s | %-3s | %-4s | %-8s | %s\n' "$kib" "$status" "$ended" "$temporaries" "$dump" \
        "$complete" "$first"
    rm -rf "$folder"
    kib=$((kib + step))
done
