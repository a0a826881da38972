#!/bin/sh
# The end of the session ends the game as its close box does: on SIGTERM (a logout) and on
# SIGHUP (its terminal gone) the game saves its results and exits with status 0.
# Usage: end_signals.sh QUIB WORKDIR
set -eu
quib=$1 work=$2
rm -rf "$work"
mkdir -p "$work/home"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" QT_QPA_PLATFORM=offscreen
game=""
trap '[ -z "$game" ] || kill -9 "$game" 2>/dev/null || true' EXIT

fail() { echo "end_signals: $*" >&2; exit 1; }

for signal in TERM HUP; do
    results="$work/$signal/Quib_.dat"
    mkdir -p "$work/$signal"
    "$quib" --results "$results" >"$work/out" 2>&1 &
    game=$!
    # Without a file the game writes the starting values at once, after it has begun to
    # watch for the signals.
    i=0
    until [ -f "$results" ]; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before it started: $(cat "$work/out")"
        i=$((i + 1))
        [ $i -le 300 ] || fail "the game wrote no results in 30 s"
        sleep 0.1
    done
    started=$(stat -c %i "$results")
    kill -s "$signal" "$game"
    status=0
    wait "$game" || status=$?
    game=""
    [ "$status" -eq 0 ] || fail "SIG$signal: exit status $status: $(cat "$work/out")"
    # Saved: a save puts a new file in the old one's place.
    [ "$(stat -c %i "$results")" != "$started" ] || fail "SIG$signal: the results were not saved"
    printf '0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n' | cmp -s - "$results" \
        || fail "SIG$signal: the results file holds: $(od -c "$results")"
done
echo "end_signals: ok"
