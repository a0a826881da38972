#!/bin/sh
# Plays games with `quib-sim play`, writing the replay script of one of them
# with the state the simulation saw after each roll and press; replays the
# script through `quib-sim replay` and compares every state line.
# Usage: play_replay.sh QUIB-SIM WORKFILE PLAY-ARGUMENTS...
set -eu
sim=$1
work=$2
shift 2
"$sim" play --quiet --check "$@" --script "$work.quib" >"$work.play"
"$sim" replay "$work.quib" >"$work.got"
sed -n 's/^#= //p' "$work.quib" >"$work.want"
test -s "$work.want"
diff "$work.want" "$work.got"
