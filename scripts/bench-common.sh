# Shared by the benchmarks (scripts/bench-*): stop with a message, a temporary folder removed at exit, the
# program's own settings and no display, the median, and a whole process's processor time.
# Set `bench` to the script's name before sourcing this file.
set -euo pipefail

fail() {
    echo "$bench: $*" >&2
    exit 1
}

# Commands run at exit, last added first, then the temporary folder goes.
cleanups=()
on_exit() { cleanups=("$1" "${cleanups[@]}"); }
run_cleanups() {
    local command
    for command in "${cleanups[@]}"; do
        eval "$command" || true
    done
    rm -rf "$work"
}
work=$(mktemp -d)
trap run_cleanups EXIT

# need_program BINARY: the program to measure, built.
need_program() {
    [[ -x $1 ]] || fail "no program at '$1' (build it with 'make', or name it as the first argument)"
}

# The built-in settings, not the user's, so that runs on different machines compare; no saved game of the
# user's is read; no display (`headless_environment`) unless the benchmark brings its own.
private_folders() {
    mkdir -p "$work/config" "$work/data"
    export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
    if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
        mkdir -m 700 "$work/runtime"
        export XDG_RUNTIME_DIR=$work/runtime # else Qt warns about it on every run
    fi
}
headless_environment() {
    private_folders
    unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
}

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The processor time (user + system, in ms) of this shell's finished children, from the output of `times`.
children_cpu() { tail -1 "$1" | tr 'ms' '  ' | awk '{ printf "%.0f\n", ($1 * 60 + $2 + $3 * 60 + $4) * 1000 }'; }

# cpu_ms COMMAND...: runs the command (its output discarded) and prints its processor time in ms, user +
# system of the whole process and its children, to the millisecond: the shell's own accounting, read just
# before and after, so nothing else is counted (GNU time's figures come in 10 ms steps). Fails when the
# command does.
cpu_ms() {
    times >"$work/cpu-before"
    "$@" >/dev/null
    times >"$work/cpu-after"
    echo $(($(children_cpu "$work/cpu-after") - $(children_cpu "$work/cpu-before")))
}

# cpu_median RUNS COMMAND...: the median of cpu_ms over RUNS runs.
cpu_median() {
    local runs=$1 run
    shift
    for ((run = 0; run < runs; run++)); do
        cpu_ms "$@"
    done | median
}
