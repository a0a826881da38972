#!/bin/sh
# The game started as a person would, offscreen, in a scratch home: a plain start keeps its
# results in the working directory, the desktop entry's option in the data folder; a bad
# command line touches neither; a lock left by a killed game is taken over.
# Usage: results_place.sh QUIB LOCK_HOLDER WORKDIR
set -eu
quib=$1 holder=$2 work=$3
rm -rf "$work"
mkdir -p "$work/home" "$work/data" "$work/here" "$work/desktop"
export HOME="$work/home" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen
games=""
trap 'for p in $games; do kill -9 "$p" 2>/dev/null || true; done' EXIT

fail() { echo "results_place: $*" >&2; exit 1; }
# Waits up to 30 s for a shell condition.
wait_for() {
    i=0
    until eval "$1"; do
        i=$((i + 1))
        [ $i -le 300 ] || fail "gave up waiting for: $1"
        sleep 0.1
    done
}
# Starts the game in a folder with the given options; $game is its process id.
start() {
    dir=$1; shift
    (cd "$dir" && exec "$quib" "$@") >"$work/out" 2>&1 &
    game=$!
    games="$games $game"
}
# Whether a running game holds the lock of this results file. Asked only once the game has
# written its results, that is, after it has taken the lock: the question itself takes a
# free lock for a moment.
held_by_game() { [ "$("$holder" "$1" </dev/null)" = in-use ]; }

# A bad command line: status 2, a message, and the results neither read nor written.
printf '3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n' > "$work/here/Quib_.dat"
before=$(cksum < "$work/here/Quib_.dat")
for bad in --bogus "--results" "stray" "--results x.dat --results-in-data-folder"; do
    # shellcheck disable=SC2086
    status=0; (cd "$work/here" && "$quib" $bad) >/dev/null 2>"$work/err" || status=$?
    [ $status -eq 2 ] || fail "quib $bad: exit status $status, not 2"
    grep -q "quib --help" "$work/err" || fail "quib $bad: no hint on stderr: $(cat "$work/err")"
done
[ "$(cksum < "$work/here/Quib_.dat")" = "$before" ] || fail "a bad command line changed the results"
[ "$(ls -A "$work/here")" = Quib_.dat ] || fail "a bad command line left: $(ls -A "$work/here")"
[ -z "$(ls -A "$work/data")" ] || fail "a bad command line wrote into the data folder"
rm "$work/here/Quib_.dat"

# A plain start: the results (the starting values, written at once) in the working
# directory, nothing in the data folder. Then the game is killed and leaves its lock.
start "$work/here"
wait_for '[ -f "$work/here/Quib_.dat" ] && held_by_game "$work/here/Quib_.dat"'
[ -z "$(ls -A "$work/data")" ] || fail "a plain start wrote into the data folder"
kill -9 "$game"; wait "$game" 2>/dev/null || true
[ -f "$work/here/Quib_.dat.lock" ] || fail "the killed game left no lock to take over"

# The next game takes the killed game's lock over. Without a results file it writes the
# starting values at once, which only a game that holds the lock does; until then nothing
# else may touch the lock.
rm "$work/here/Quib_.dat"
start "$work/here"
wait_for '[ -f "$work/here/Quib_.dat" ] && held_by_game "$work/here/Quib_.dat"'
kill -9 "$game"; wait "$game" 2>/dev/null || true

# Started as the desktop entry starts it: the results in the data folder, made when missing.
start "$work/desktop" --results-in-data-folder
wait_for '[ -f "$work/data/Quib/Quib_.dat" ] && held_by_game "$work/data/Quib/Quib_.dat"'
[ -z "$(ls -A "$work/desktop")" ] || fail "the desktop start wrote into its working directory"
kill "$game"; wait "$game" 2>/dev/null || true
echo "results_place: ok"
