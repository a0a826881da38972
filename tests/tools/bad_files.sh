#!/bin/sh
# quib-sim's file arguments that cannot be used: a folder, a missing file, an unreadable one,
# standard input that cannot be read, a script that cannot be written. Each gives one line on
# stderr that names the file, and exit status 2, as the tool's other bad inputs do.
# Usage: bad_files.sh QUIB-SIM WORKDIR
set -eu
sim=$1 work=$2
rm -rf "$work"
mkdir -p "$work/folder"
printf 'state\n' > "$work/unreadable.quib"
chmod 000 "$work/unreadable.quib"

fail() { echo "bad_files: $*" >&2; exit 1; }
# expect 'TEXT' COMMAND...: status 2, nothing on stdout, and one line on stderr that holds TEXT.
expect() {
    text=$1; shift
    status=0
    "$@" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "$*: exit status $status, not 2: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "$*: wrote on stdout: $(cat "$work/out")"
    [ "$(wc -l < "$work/err")" -eq 1 ] || fail "$*: said: $(cat "$work/err")"
    grep -qF -- "$text" "$work/err" || fail "$*: said: $(cat "$work/err")"
}

expect "quib-sim: cannot read $work/folder: it is a directory" "$sim" replay "$work/folder"
expect "quib-sim: cannot open $work/missing.quib: No such file or directory" \
    "$sim" replay "$work/missing.quib"
expect "quib-sim: cannot read standard input" sh -c '"$1" replay < "$2"' sh "$sim" "$work/folder"
expect "quib-sim play: cannot write $work/folder" \
    "$sim" play --quiet --games 2 --strategy random --script "$work/folder"
# Permissions hold only for a user other than root.
if [ "$(id -u)" -ne 0 ]; then
    expect "Permission denied" "$sim" replay "$work/unreadable.quib"
elif command -v setpriv >/dev/null; then
    chmod 755 "$work"
    expect "quib-sim: cannot open $work/unreadable.quib: Permission denied" \
        setpriv --reuid=65534 --regid=65534 --clear-groups "$sim" replay "$work/unreadable.quib"
fi
echo "bad_files: ok"
