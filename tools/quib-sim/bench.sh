#!/bin/sh
# The engine's speed: random games through the sitting, as quib-sim plays them,
# on one thread and on two, in turns, RUNS times each. Prints the
# median rolls and games per second of each and the ratio of the medians.
# Usage: bench.sh QUIB-SIM [GAMES [RUNS]]
set -eu
sim=$1
games=${2:-2000000}
runs=${3:-5}
target=5000000 # rolls per second on one thread

rate() { # threads -> "rolls/s games/s"
    "$sim" play --strategy random --games "$games" --seed 1 --threads "$1" --json --quiet |
        sed 's/.*"games_per_second":\([0-9.e+]*\),"rolls_per_second":\([0-9.e+]*\).*/\2 \1/'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

one="" two=""
i=0
while [ "$i" -lt "$runs" ]; do
    one="$one$(rate 1)
"
    two="$two$(rate 2)
"
    i=$((i + 1))
done
r1=$(printf '%s' "$one" | awk '{ print $1 }' | median)
g1=$(printf '%s' "$one" | awk '{ print $2 }' | median)
r2=$(printf '%s' "$two" | awk '{ print $1 }' | median)
g2=$(printf '%s' "$two" | awk '{ print $2 }' | median)
awk -v r1="$r1" -v g1="$g1" -v r2="$r2" -v g2="$g2" -v n="$games" -v k="$runs" -v t="$target" \
    -v cores="$(nproc 2>/dev/null || echo '?')" 'BEGIN {
    printf "random games through the sitting: %d games a run, median of %d runs in turns (%s cores)\n", n, k, cores
    printf "  1 thread : %12.0f rolls/s %10.0f games/s\n", r1, g1
    printf "  2 threads: %12.0f rolls/s %10.0f games/s\n", r2, g2
    printf "  2 threads / 1 thread: %.2f\n", r2 / r1
    printf "  target %d rolls/s on one thread: %s\n", t, (r1 >= t) ? "met" : "short by " sprintf("%.0f %%", 100 * (1 - r1 / t))
}'
