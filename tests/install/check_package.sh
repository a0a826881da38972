#!/bin/sh
# The Debian package as `make package` builds it: its control fields, its contents (the
# installed files under /usr), lintian's view of it, and the game started from the unpacked
# package.
# Usage: check_package.sh BUILD_DIR OUT_DIR EXPECTED_FILES PROJECT_VERSION [lintian]
# lintian looks at the package only where asked: a build without optimisation (the sanitizers')
# has no hardening of its functions to show it.
set -eu
build=$1 out=$2 expected=$3 version=$4 lint=${5:-}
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

# Debian's checks of a package find nothing to say: no error, no warning, and none of the
# remarks on hardening, stripping or the changelog either.
if [ "$lint" = lintian ]; then
    lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" \
        >"$out/lintian.log" 2>&1 || { cat "$out/lintian.log"; fail "lintian"; }
    grep -v "^running with root privileges" "$out/lintian.log" && fail "lintian has remarks"
fi

dpkg-deb -x "$deb" "$out/root"
# The changelog's latest entry is this version; the package names the metadata's homepage
# and a maintainer with an address.
gunzip -c "$out/root/usr/share/doc/quib/changelog.gz" >"$out/changelog"
[ "$(dpkg-parsechangelog -l "$out/changelog" -S Version)" = "$version" ] \
    || fail "the changelog's version: $(dpkg-parsechangelog -l "$out/changelog" -S Version)"
metainfo="$out/root/usr/share/metainfo/io.github.quibgame.Quib.metainfo.xml"
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
[ -n "$homepage" ] && [ "$(field Homepage)" = "$homepage" ] \
    || fail "Homepage: $(field Homepage), the metadata's: $homepage"
field Maintainer | grep -q '^[^<]* <[^@> ]*@[^@> ]*>$' || fail "Maintainer: $(field Maintainer)"
[ "$(QT_QPA_PLATFORM=offscreen "$out/root/usr/games/quib" --version)" = "quib $version" ] \
    || fail "the packaged quib --version"
echo "check_package: ok"
