#!/bin/sh
# make bench-player and make bench-review run on a few games and print every
# board with each player's share won and its interval, the hint's time, the
# tables' size and the review's three checks of each board.
# Usage: bench_player.sh BENCH-PLAYER
set -eu
bench=$1
out=$("$bench" --games 30 --hint-games 2)
printf '%s\n' "$out"
fail() { echo "bench_player.sh: $1"; exit 1; }
rate='[0-9.]* % \[ *[0-9.]*- *[0-9.]*\]'
for board in "Y setup, with the border" "Y setup, borderless" "T setup, with the border" \
    "T setup, borderless"; do
    printf '%s\n' "$out" | grep -q "^$board *| $rate *| $rate" || fail "no rates for $board"
done
printf '%s\n' "$out" | grep -q '^kept player: the strategy ' || fail "no kept player"
printf '%s\n' "$out" | grep -q '^the hint: slowest [0-9.]* ms of [1-9][0-9]* answers' ||
    fail "no hint time"
printf '%s\n' "$out" | grep -q '^kept tables: [1-9][0-9]* bytes in all' || fail "no tables' size"

review=$("$bench" review --games 12)
printf '%s\n' "$review"
for figure in "before the move, the kept player's games" "before the move, games after errors" \
    "kept by the move made, the last erring moves"; do
    test "$(printf '%s\n' "$review" | grep -c "^  $figure: [1-9][0-9]* decisions")" = 4 ||
        fail "not four boards' $figure"
done
test "$(printf '%s\n' "$review" | grep -c 'against the games won: weighted error')" = 12 ||
    fail "not every figure's error"
