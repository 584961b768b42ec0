#!/bin/sh
# Start-up time of the program beside a minimal C program, in one run.
#   benchmarks/startup.sh [BUILD_DIR] [ROUNDS] [RUNS]
# BUILD_DIR holds a Release tlvscan (default build/release). Each of ROUNDS
# interleaved rounds (default 7) starts every command RUNS times (default
# 30) and takes the median; a figure is the median of its rounds. The
# commands: a minimal C program that opens and reads one file (the floor),
# and tlvscan over a drive of one tiny program file with -BI -M, with and
# without -S (the self-check, which scans and sums the program's own file),
# each also with --all-signatures. Figures are in milliseconds and as ratios
# to the floor, of the wall time and of the processor time the process used;
# the machine's load comes first and last.
set -eu
build=${1:-build/release}
rounds=${2:-7}
runs=${3:-30}
tlvscan=$(cd "$(dirname "$build/tlvscan")" && pwd)/tlvscan
[ -x "$tlvscan" ] || { echo "no $tlvscan: build it first" >&2; exit 2; }
echo "load before: $(uptime)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/one"
printf '\303' >"$work/one/A.COM"
cat >"$work/minimal.c" <<'EOF'
#include <fcntl.h>
#include <unistd.h>
int main(int argc, char** argv)
{
    char buffer[4096];
    int fd = argc > 1 ? open(argv[1], O_RDONLY) : -1;
    if (fd < 0)
        return 1;
    ssize_t got = read(fd, buffer, sizeof buffer);
    close(fd);
    return got < 0;
}
EOF
# repeat N COMMAND...: starts COMMAND N times (output to /dev/null) and
# prints the median wall time of one start and the median processor time
# it used (user and system), in microseconds. On a loaded machine the wall
# time waits for a processor; the processor time does not.
cat >"$work/repeat.c" <<'EOF'
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
extern char** environ;
static int Compare(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}
static double Microseconds(struct timeval t)
{
    return (double)t.tv_sec * 1e6 + (double)t.tv_usec;
}
int main(int argc, char** argv)
{
    const int runs = argc > 2 ? atoi(argv[1]) : 0;
    if (runs <= 0)
        return 2;
    double* wall = calloc((size_t)runs, sizeof *wall);
    double* cpu = calloc((size_t)runs, sizeof *cpu);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (int i = 0; i < runs; ++i) {
        struct timespec start, end;
        struct rusage usage;
        pid_t child;
        int status;
        clock_gettime(CLOCK_MONOTONIC, &start);
        if (posix_spawn(&child, argv[2], &actions, NULL, argv + 2, environ) != 0)
            return 1;
        wait4(child, &status, 0, &usage);
        clock_gettime(CLOCK_MONOTONIC, &end);
        wall[i] = (double)(end.tv_sec - start.tv_sec) * 1e6 + (double)(end.tv_nsec - start.tv_nsec) / 1e3;
        cpu[i] = Microseconds(usage.ru_utime) + Microseconds(usage.ru_stime);
    }
    qsort(wall, (size_t)runs, sizeof *wall, Compare);
    qsort(cpu, (size_t)runs, sizeof *cpu, Compare);
    printf("%.0f %.0f\n", wall[runs / 2], cpu[runs / 2]);
    return 0;
}
EOF
cc -O2 -o "$work/minimal" "$work/minimal.c"
cc -O2 -o "$work/repeat" "$work/repeat.c"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ms() { echo "scale=2; $1 / 1000" | bc; }
ratio() { echo "scale=2; $1 / $2" | bc; }

# The scans run in the drive's directory, where their log goes.
scan() { (cd "$work/one" && "$work/repeat" "$runs" "$tlvscan" --drive "C:=$work/one" "$@" 'C:\' -BI -M); }
names="minimal skip check skip-all check-all"
for name in $names; do : >"$work/$name.us"; done
scan -S >/dev/null
for round in $(seq "$rounds"); do
    "$work/repeat" "$runs" "$work/minimal" "$work/one/A.COM" >>"$work/minimal.us"
    scan -S >>"$work/skip.us"
    scan >>"$work/check.us"
    scan --all-signatures -S >>"$work/skip-all.us"
    scan --all-signatures >>"$work/check-all.us"
done
for name in $names; do
    cut -d' ' -f1 <"$work/$name.us" | median >"$work/$name.wall"
    cut -d' ' -f2 <"$work/$name.us" | median >"$work/$name.cpu"
done
floor=$(cat "$work/minimal.wall")
floor_cpu=$(cat "$work/minimal.cpu")
[ "$floor" -gt 0 ] || floor=1
[ "$floor_cpu" -gt 0 ] || floor_cpu=1
line() { # label name [name to compare with] [its label]
    us=$(cat "$work/$2.wall")
    cpu=$(cat "$work/$2.cpu")
    text="$1: $(ms "$us") ms, $(ratio "$us" "$floor")x the floor"
    [ $# -gt 2 ] && text="$text, $(ratio "$us" "$(cat "$work/$3.wall")")x $4"
    text="$text; processor $(ms "$cpu") ms, $(ratio "$cpu" "$floor_cpu")x"
    [ $# -gt 2 ] && text="$text, $(ratio "$cpu" "$(cat "$work/$3.cpu")")x $4"
    echo "$text"
}
echo "medians of $rounds interleaved rounds of $runs starts each; wall time, then processor time (user and system)"
echo "floor (a minimal C program opens and reads one file): $(ms "$floor") ms; processor $(ms "$floor_cpu") ms"
line "start-up with -S (no self-check)" skip
line "start-up with the self-check" check
line "start-up --all-signatures -S" skip-all skip "the built-in"
line "start-up --all-signatures with the self-check" check-all check "the built-in"
echo "load after: $(uptime)"
