#!/bin/sh
# The game's answers to its command line need no window system: with no display, no Wayland
# and no Qt platform named, --help, --version and a bad option give their texts and exit
# statuses, and Qt's own options on the command line still reach Qt. The game itself says in
# one line that it needs a desktop session, unless a platform that needs no display is named.
# Usage: no_display.sh QUIB VERSION WORKDIR
set -eu
quib=$1 version=$2 work=$3
rm -rf "$work"
mkdir -p "$work/home" "$work/here"
# A short data folder: the help names it, and a long one would be wrapped.
export HOME="$work/home" XDG_DATA_HOME=/q-data
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
game=""
trap '[ -z "$game" ] || kill -9 "$game" 2>/dev/null || true' EXIT

fail() { echo "no_display: $*" >&2; exit 1; }
# Runs the game with the given options; $status, $work/out and $work/err hold what it gave.
run() {
    status=0
    (cd "$work/here" && exec "$quib" "$@") >"$work/out" 2>"$work/err" || status=$?
}
expect() { # STATUS: the exit status of the last run, and nothing from Qt on stderr
    [ "$status" -eq "$1" ] || fail "quib $2: exit status $status, not $1: $(cat "$work/err")"
    ! grep -q "qt\.\|QStandardPaths\|display" "$work/err" || fail "quib $2: $(cat "$work/err")"
}

run --version
expect 0 --version
[ "$(cat "$work/out")" = "quib $version" ] || fail "quib --version: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "quib --version wrote on stderr"

run --help
expect 0 --help
[ "$(head -n 1 "$work/out")" = "Usage: $quib [options]" ] \
    || fail "quib --help, first line: $(head -n 1 "$work/out")"
for option in --help --version "--results <file>" --results-in-data-folder \
    "$XDG_DATA_HOME/Quib"; do
    grep -q -- "$option" "$work/out" || fail "quib --help does not show $option"
done
[ ! -s "$work/err" ] || fail "quib --help wrote on stderr"

run --bogus
expect 2 --bogus
printf "quib: Unknown option 'bogus'.\nTry 'quib --help' for the options.\n" \
    | cmp -s - "$work/err" || fail "quib --bogus said: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "quib --bogus wrote on stdout"
[ -z "$(ls -A "$work/here")" ] || fail "a bad command line left: $(ls -A "$work/here")"

# Qt's options are taken out before the game reads its own, with their values.
run -platform offscreen -style Fusion -reverse --version
expect 0 "-platform offscreen --version"
[ "$(cat "$work/out")" = "quib $version" ] || fail "quib -platform ... --version"

# Started to play, on X11 or Wayland without a display: one line, status 1, nothing written.
for platform in "" xcb "wayland;xcb"; do
    status=0
    (cd "$work/here" && QT_QPA_PLATFORM=$platform exec "$quib") >"$work/out" 2>"$work/err" \
        || status=$?
    [ "$status" -eq 1 ] || fail "quib on '$platform' without a display: status $status: $(cat "$work/err")"
    echo "quib: the game needs a desktop session (an X11 or Wayland display), and none was found." \
        | cmp -s - "$work/err" || fail "quib on '$platform' without a display said: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "quib without a display wrote on stdout"
    [ -z "$(ls -A "$work/here")" ] || fail "quib without a display left: $(ls -A "$work/here")"
done
run -platform xcb --results x.dat
[ "$status" -eq 1 ] || fail "quib -platform xcb without a display: status $status"

# Only -platform lets the game start without a display: its window opens offscreen and the
# game writes its results file at once.
(cd "$work/here" && exec "$quib" -platform offscreen -style Fusion) >"$work/out" 2>&1 &
game=$!
i=0
until [ -f "$work/here/Quib_.dat" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game with -platform offscreen ended: $(cat "$work/out")"
    i=$((i + 1))
    [ $i -le 300 ] || fail "the game with -platform offscreen wrote no results in 30 s"
    sleep 0.1
done
kill "$game"
wait "$game" 2>/dev/null || true
game=""
echo "no_display: ok"
