#!/bin/sh
# `cmake --install` into a scratch prefix, and what a desktop and a packager check of it: the
# files in their places, the desktop entry and the metadata validated, every icon at its
# pixel size, the manual pages rendered without a warning, the installed game answering.
# Usage: check_install.sh BUILD_DIR PREFIX EXPECTED_FILES PROJECT_VERSION
set -eu
build=$1 prefix=$2 expected=$3 version=$4
fail() { echo "check_install: $*" >&2; exit 1; }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) > "$prefix.files"
LC_ALL=C sort "$expected" | diff -u - "$prefix.files" || fail "the installed files differ"

app=io.github.quibgame.Quib
desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry"
# No errors and no warnings; pedantic remarks (the upper-case letter in the id) are fine.
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" > "$prefix.as" 2>&1 \
    || { cat "$prefix.as"; fail "AppStream metadata"; }
! grep -E '^(E|W):' "$prefix.as" || fail "AppStream metadata has errors or warnings"

for size in 16 22 32 48 64 128 256; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png")
    [ "$got" = "${size}x${size}" ] || fail "the ${size} px icon is $got"
done

for page in quib quib-sim; do
    warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page(6): $warnings"
done

export QT_QPA_PLATFORM=offscreen
[ "$("$prefix/games/quib" --version)" = "quib $version" ] || fail "quib --version"
"$prefix/games/quib" --help | grep -q -- --results-in-data-folder || fail "quib --help"
"$prefix/games/quib-sim" --help | grep -q "quib-sim replay" || fail "quib-sim --help"
[ "$("$prefix/games/quib-sim" --version)" = "quib-sim $version" ] || fail "quib-sim --version"
echo "check_install: ok"
