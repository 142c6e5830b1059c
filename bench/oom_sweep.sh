#!/bin/sh
# The batch dump (kestrin /extract) of generated inputs under an
# address-space limit (ulimit -v), swept in steps, on all processors or on
# a few (taskset): every run must end, with a message and a non-zero status
# when it runs out of memory, and leave either the whole dump or no file at
# all. One row per run:
#   limit KiB | run | exit status | how it ended | temporary files left |
#   dump left | the dump against that of a run without limit | first line of
#   its error stream (and the line that says where it stopped, where that is
#   another)
# "how it ended": exit (a status of its own), signal N, abort (SIGABRT or
# "terminate called"), hang (still running at the time-out, ended by SIGTERM)
# or HANG (not even SIGTERM ended it: killed). "said N times": the run said
# where it stopped more than once.
# At the end, a summary for each input and set of processors: the ranges of
# limits whose runs ended alike, and the count of runs that ended with the
# status 134, 137 or 139 (abort, killed, segmentation fault).
#
# Usage: bench/oom_sweep.sh [BUILD_DIR] [FROM_KIB] [TO_KIB] [STEP_KIB] [TIMEOUT_S] [INPUTS] [CPUS] [RUNS]
#   defaults: build 100000 600000 10000 30 mixed:6 all 1
#   INPUTS  inputs of bench_dump, KIND:MEGABYTES separated by spaces
#           ("mixed:5 formatter:40"; KIND mixed, letter, formatter or graphics)
#   CPUS    processor lists for taskset separated by spaces, "all" for none
#           ("0 0,1": on one processor, then on two)
#   RUNS    runs at each limit (the threads make runs differ)
# e.g. the 40 MB formatter file and generated files of 5 to 40 MB on one
# processor and on two, three runs each:
#   bench/oom_sweep.sh build 300000 600000 20000 120 \
#       "formatter:40 mixed:5 mixed:10 mixed:20 mixed:40 graphics:5 graphics:40" "0 0,1" 3
# Not part of the test run. Needs bench_dump and kestrin built in BUILD_DIR.
set -u

build=${1:-build}
from=${2:-100000}
to=${3:-600000}
step=${4:-10000}
limit_seconds=${5:-30}
inputs=${6:-mixed:6}
cpu_sets=${7:-all}
runs=${8:-1}
kestrin=$build/bin/kestrin
bench_dump=$build/bin/bench_dump
for program in "$kestrin" "$bench_dump"; do
    if [ ! -x "$program" ]; then
        echo "oom_sweep: $program is missing; build the project first" >&2
        exit 2
    fi
done
for cpus in $cpu_sets; do
    if [ "$cpus" != all ] && ! taskset -c "$cpus" true 2>/dev/null; then
        echo "oom_sweep: no processors $cpus here" >&2
        exit 2
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/oom_sweep.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
# Settings of their own: the defaults, the program language English.
export XDG_CONFIG_HOME="$work/config"
export QUILLMARK_CONFIG_DIR="$work/config"
mkdir -p "$work/config"
summary=$work/summary

# A run in a folder of its own, so that whatever it leaves is seen.
# run FOLDER CPUS [KIB]: leaves status, stderr and the folder's files.
run() {
    folder=$1
    limit_kib=${3:-unlimited}
    mkdir -p "$folder"
    ln "$input" "$folder/input.afp" 2>/dev/null || cp "$input" "$folder/input.afp"
    if [ "$2" = all ]; then set --; else set -- taskset -c "$2"; fi
    timeout -k 5 "$limit_seconds" "$@" bash -c 'ulimit -v "$0" && exec "$1" /extract "$2"' \
        "$limit_kib" "$kestrin" "$folder/input.afp" >"$folder/stdout" 2>"$folder/stderr"
    echo $? >"$folder/status"
}

# ending FOLDER: how the run ended (exit, hang, HANG, abort or signal N).
ending() {
    status=$(cat "$1/status")
    if [ "$status" = 124 ]; then
        echo hang
    elif [ "$status" = 137 ]; then
        echo HANG
    elif [ "$status" = 134 ] || grep -q '^terminate called' "$1/stderr"; then
        echo abort
    elif [ "$status" -gt 128 ]; then
        echo "signal $((status - 128))"
    else
        echo exit
    fi
}

# outcome FOLDER: how the run ended, in a word or two (for the summary).
outcome() {
    status=$(cat "$1/status")
    word=$(ending "$1")
    if [ "$word" != exit ]; then
        :
    elif [ -n "$(find "$1" -name '*.quillmark-tmp')" ]; then
        word="TEMPORARY FILE LEFT"
    elif [ -f "$1/input.afp.txt" ]; then
        if [ "$status" = 0 ] && cmp -s "$1/input.afp.txt" "$reference"; then word=dump; else word="DUMP DIFFERS"; fi
    elif [ "$status" != 0 ] && [ -s "$1/stderr" ]; then
        word="stopped $status"
    else
        word="SILENT $status"
    fi
    said=$(grep -c 'Processing stopped' "$1/stderr")
    if [ "$said" -gt 1 ]; then word="$word, said $said times"; fi
    printf '%s' "$word"
}

for spec in $inputs; do
    kind=${spec%%:*}
    megabytes=${spec#*:}
    input=$work/$kind$megabytes.afp
    "$bench_dump" write "$kind" "$megabytes" "$input" >/dev/null || exit 1
    run "$work/reference" all
    if [ "$(cat "$work/reference/status")" != 0 ] || [ ! -f "$work/reference/input.afp.txt" ]; then
        echo "oom_sweep: the run of $spec without a limit failed:" >&2
        cat "$work/reference/stderr" >&2
        exit 1
    fi
    reference=$work/$kind$megabytes.txt
    mv "$work/reference/input.afp.txt" "$reference"
    rm -rf "$work/reference"
    for cpus in $cpu_sets; do
        echo "input $spec: $(wc -c <"$input") bytes; dump without limit: $(wc -c <"$reference") bytes;" \
            "processors: $cpus"
        echo
        printf '%-8s | %-3s | %-6s | %-9s | %-3s | %-4s | %-8s | %s\n' "limit" "run" "status" "ended" "tmp" "dump" \
            "complete" "first line of stderr"
        printf '%s\n' "---------+-----+--------+-----------+-----+------+----------+---------------------"
        kib=$from
        while [ "$kib" -le "$to" ]; do
            ended_here=""
            attempt=1
            while [ "$attempt" -le "$runs" ]; do
                folder=$work/$kib.$attempt
                run "$folder" "$cpus" "$kib"
                status=$(cat "$folder/status")
                ended=$(ending "$folder")
                temporaries=$(find "$folder" -name '*.quillmark-tmp' | wc -l)
                dump=no
                complete=-
                if [ -f "$folder/input.afp.txt" ]; then
                    dump=yes
                    if cmp -s "$folder/input.afp.txt" "$reference"; then complete=equal; else complete=DIFFERS; fi
                fi
                # The first line that is not a note; where another line says where the run
                # stopped, that line too.
                first=$(grep -v -m 1 ': note (' "$folder/stderr")
                stopped=$(grep -m 1 'Processing stopped' "$folder/stderr")
                if [ -n "$stopped" ] && [ "$stopped" != "$first" ]; then first="$first / $stopped"; fi
                first=$(printf '%s' "$first" | cut -c 1-150)
                printf '%-8s | %-3s | %-6s | %-9s | %-3s | %-4s | %-8s | %s\n' "$kib" "$attempt" "$status" "$ended" \
                    "$temporaries" "$dump" "$complete" "$first"
                ended_here="$ended_here$(outcome "$folder")
"
                case $status in 134 | 137 | 139) echo "$spec $cpus" >>"$work/crashes" ;; esac
                rm -rf "$folder"
                attempt=$((attempt + 1))
            done
            # The runs of this limit, as counts of their outcomes: "3 stopped 1".
            counted=$(printf '%s' "$ended_here" | sort | uniq -c | sed 's/^ *//' | paste -sd ';' - | sed 's/;/; /g')
            printf '%s\t%s\t%s\t%s\n' "$spec" "$cpus" "$kib" "$counted" >>"$summary"
            kib=$((kib + step))
        done
        echo
    done
done

echo "Summary: the limits (KiB) whose runs ended alike, $runs run(s) at each"
echo
printf '%-14s | %-8s | %-17s | %s\n' "input" "cpus" "limits KiB" "runs: how they ended"
printf '%s\n' "---------------+----------+-------------------+---------------------"
# Neighbouring limits of one input and set of processors with the same
# outcomes are one range.
awk -F '\t' '
    function flush() {
        if (key == "") return
        range = (first == last) ? first : first "-" last
        printf "%-14s | %-8s | %-17s | %s\n", input, cpus, range, what
    }
    {
        if ($1 "\t" $2 "\t" $4 == key) { last = $3; next }
        flush()
        key = $1 "\t" $2 "\t" $4; input = $1; cpus = $2; first = $3; last = $3; what = $4
    }
    END { flush() }
' "$summary"
echo
for spec in $inputs; do
    for cpus in $cpu_sets; do
        crashes=0
        if [ -f "$work/crashes" ]; then crashes=$(grep -cx "$spec $cpus" "$work/crashes"); fi
        echo "$spec on processors $cpus: $crashes run(s) ended with 134, 137 or 139"
    done
done
