#!/bin/bash
# The parser window (bench_window_oom_gui, offscreen) over the 6 MB mixed input
# under an address-space limit, swept in steps, on two paths: the selections
# (Save text dump, then the preview paged through with its page timer
# selecting each page's node, then the tree walked with the keys) and the zoom
# (Save text dump, Zoom 100 %, Zoom in seven times). Every run must end with
# "window usable"; memory that runs out is to be said, never a crash or a
# blank page without a word. One row per limit and path:
#   limit KiB | path | exit status | how it ended | whose frame it ended in |
#   step it was in | "Processing stopped" lines | "cannot be drawn" lines |
#   QPainter warnings | the last line of its error stream
# "how it ended": usable (the run came through), exit (a status of its own),
# abort (SIGABRT or "terminate called"), signal N, or hang (still running at
# the time-out: its main thread's stack is taken, then it is killed).
# "whose frame": for a run that did not end by itself, the innermost frame
# that is neither the C library's nor the C++ library's: "ours" (the
# program's code, the function named) or "Qt" (Qt's own code; the program's
# innermost frame below it is named after a slash). A run that ends by a
# signal writes its stack itself; a hanging one is looked at with gdb.
#
# Qt's thread pool starts one thread a processor, each with its stack; the
# runs are held to CPUS processors (taskset) so that the limits compare with a
# small machine's.
#
# Usage: bench/oom_sweep_window.sh [BUILD_DIR] [FROM_KIB] [TO_KIB] [STEP_KIB] [TIMEOUT_S] [CPUS]
#   defaults: build 130000 300000 10000 60 0,1
# Not part of the test run. Needs bench_dump and bench_window_oom_gui built in
# BUILD_DIR; gdb and addr2line for the frames.
set -u

build=${1:-build}
from=${2:-130000}
to=${3:-300000}
step=${4:-10000}
limit_seconds=${5:-60}
cpus=${6:-0,1}
driver=$build/bin/bench_window_oom_gui
bench_dump=$build/bin/bench_dump
if [ ! -x "$driver" ] || [ ! -x "$bench_dump" ]; then
    echo "oom_sweep_window: $driver or $bench_dump is missing; build the project first" >&2
    exit 2
fi
have_gdb=yes
command -v gdb >/dev/null || have_gdb=no

work=$(mktemp -d "${TMPDIR:-/tmp}/oom_sweep_window.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
# Settings of their own: the defaults, the program language English.
export XDG_CONFIG_HOME="$work/config"
export QUILLMARK_CONFIG_DIR="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$work/config"
mkdir -m 700 "$work/runtime"
input=$work/mixed6.afp
"$bench_dump" write mixed 6 "$input" >/dev/null || exit 1

# The innermost frame of a gdb backtrace (on standard input) that is not the
# C or C++ library's: "ours FUNCTION" or "Qt FUNCTION / OUR_FUNCTION".
owner_of_frames() {
    awk '
        /^#/ {
            line = $0
            name = line
            sub(/^#[0-9]+ +(0x[0-9a-f]+ in )?/, "", name)
            gsub(/quillmark::|\(anonymous namespace\)::/, "", name)
            sub(/ ?\(.*$/, "", name)
            if (line ~ /libc\.so|libstdc\+\+|libgcc_s/ ||
                name ~ /^(_|std::|operator new|raise|abort|syscall|pthread_|WriteCrashStack)/)
                next
            if (name ~ /^\?\?/ && match(line, /lib[A-Za-z0-9]+\.so/))
                name = "?? in " substr(line, RSTART, RLENGTH)
            if (line ~ /libQt6|libglib|libgobject/) {
                if (qt == "" && ours == "") qt = name
            } else if (line ~ /quillmark::|anonymous namespace| main /) {
                if (ours == "") ours = name
            }
        }
        END {
            if (qt != "") printf "Qt %s / %s", qt, (ours == "" ? "-" : ours)
            else if (ours != "") printf "ours %s", ours
            else printf "-"
        }'
}

# The stack that a crashed run wrote after "crash stack:", as frame lines of
# gdb's form; the program's own addresses are named by addr2line (those of
# the libraries without a symbol stay unnamed).
crash_frames() {
    sed -n '/^crash stack:$/,$p' "$1" | grep -F '[0x' | while IFS= read -r line; do
        module=${line%%(*}
        inside=${line#*(}
        inside=${inside%%)*}
        name="??"
        if [ "$module" -ef "$driver" ] && [ "${inside#+}" != "$inside" ]; then
            name=$(addr2line -f -C -e "$driver" "${inside#+}" 2>/dev/null | head -n 1)
        elif [ -n "${inside%%+*}" ]; then
            name=$(printf '%s\n' "${inside%%+*}" | c++filt)
        fi
        printf '#0 0x0 in %s () from %s\n' "${name:-??}" "$module"
    done
}

# run PATH KIB: leaves status, ended, frame in variables, the error stream in $work/log.
run() {
    path=$1
    kib=$2
    rm -f "$input.txt"
    taskset -c "$cpus" "$driver" "$input" "$path" "$kib" >"$work/log" 2>&1 &
    pid=$!
    waited=0
    while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt "$limit_seconds" ]; do
        sleep 1
        waited=$((waited + 1))
    done
    frame=-
    if kill -0 "$pid" 2>/dev/null; then
        if [ "$have_gdb" = yes ]; then
            frame=$(gdb -p "$pid" -batch -ex "thread 1" -ex "bt 60" 2>/dev/null | owner_of_frames)
        fi
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        status=hang
        ended=hang
        return
    fi
    wait "$pid" 2>/dev/null
    status=$?
    if [ "$status" = 0 ] && grep -q '^window usable$' "$work/log"; then
        ended=usable
    elif [ "$status" = 134 ] || grep -q '^terminate called' "$work/log"; then
        ended=abort
    elif [ "$status" -gt 128 ]; then
        ended="signal $((status - 128))"
    else
        ended=exit
    fi
    if [ "$status" -gt 128 ]; then
        frame=$(crash_frames "$work/log" | owner_of_frames)
    fi
}

echo "input: $(wc -c <"$input") bytes; processors: $cpus"
echo
printf '%-7s | %-6s | %-6s | %-8s | %-60s | %-24s | %-4s | %-5s | %-8s | %s\n' "limit" "path" "status" "ended" \
    "whose frame" "step" "stop" "drawn" "QPainter" "last line of stderr"
printf '%s\n' "--------+--------+--------+----------+--------------------------------------------------------------+--------------------------+------+-------+----------+--------------------"
kib=$from
while [ "$kib" -le "$to" ]; do
    for path in select zoom; do
        run "$path" "$kib"
        step_name=$(grep '^step: ' "$work/log" | tail -n 1 | cut -c 7-)
        stopped=$(grep -c 'Processing stopped' "$work/log")
        not_drawn=$(grep -c 'cannot be drawn' "$work/log")
        painter=$(grep -c 'QPainter' "$work/log")
        last=$(sed '/^crash stack:$/,$d' "$work/log" | grep -v -e '^page ' -e 'QPainter' | tail -n 1 | cut -c 1-100)
        printf '%-7s | %-6s | %-6s | %-8s | %-60s | %-24s | %-4s | %-5s | %-8s | %s\n' "$kib" "$path" "$status" \
            "$ended" "$(printf '%s' "$frame" | cut -c 1-60)" "$step_name" "$stopped" "$not_drawn" "$painter" "$last"
    done
    kib=$((kib + step))
done
