#!/bin/sh
# The same seed gives the same figures on one thread and on several; only
# the throughput differs. Every press the players chose was taken (--check
# exits 1 otherwise).
# Usage: play_threads.sh QUIB-SIM PLAY-ARGUMENTS...
set -eu
sim=$1
shift
one=$("$sim" play --quiet --check --threads 1 "$@" | grep -v -e '^throughput' -e '^learned' -e '^table')
two=$("$sim" play --quiet --check --threads 2 "$@" | grep -v -e '^throughput' -e '^learned' -e '^table')
test "$one" = "$two" || { printf 'one thread:\n%s\ntwo threads:\n%s\n' "$one" "$two"; exit 1; }
printf '%s\n' "$one"
