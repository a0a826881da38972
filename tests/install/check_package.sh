#!/bin/sh
# The Debian package as `make package` builds it: its control fields, its contents (the
# installed files under /usr), and the game started from the unpacked package.
# Usage: check_package.sh BUILD_DIR OUT_DIR EXPECTED_FILES PROJECT_VERSION
set -eu
build=$1 out=$2 expected=$3 version=$4
fail() { echo "check_package: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
    || { cat "$out/cpack.log"; fail "cpack"; }
deb=$(ls "$out"/quib_*.deb)
[ "$(basename "$deb")" = "quib_${version}_$(dpkg --print-architecture).deb" ] \
    || fail "package file name $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quib ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture"
# The libraries come from dpkg-shlibdeps; the font is named by hand.
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-dejavu-core; do
    field Depends | tr ',' '\n' | grep -q "^ *$dep\( \|$\)" || fail "Depends lacks $dep: $(field Depends)"
done

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort \
    > "$out/files"
LC_ALL=C sort "$expected" | diff -u - "$out/files" || fail "the package's files differ"

dpkg-deb -x "$deb" "$out/root"
[ "$(QT_QPA_PLATFORM=offscreen "$out/root/usr/games/quib" --version)" = "quib $version" ] \
    || fail "the packaged quib --version"
echo "check_package: ok"
