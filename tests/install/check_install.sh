#!/usr/bin/env bash
# Installs the built game into a temporary prefix and checks it as a packager would: the
# program runs from outside the tree and finds its data beside itself, the desktop entry and
# the metainfo validate, and the Debian package holds the same files and passes lintian.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.frontline44.Frontline44
for f in bin/frontline share/frontline44/project.json share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/man/man6/frontline.6.gz \
         share/icons/hicolor/{64x64,128x128,256x256,512x512}/apps/$id.png; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done

# Relocatable: a copy of the prefix, run from a folder outside the tree.
mv "$prefix" "$work/moved"
cd "$work"
XDG_DATA_HOME=$work/home "$work/moved/bin/frontline" --headless --frames 30 --report - >report.json \
  || fail "the installed program did not run"
grep -q '"exit_reason": "frames"' report.json || fail "unexpected report: $(cat report.json)"
"$work/moved/bin/frontline" --version | grep -q '^[0-9]' || fail "--version printed no version"
rm -rf "$work/moved/share/frontline44"
if "$work/moved/bin/frontline" --headless --frames 1 2>missing.txt; then
  fail "the program ran with no data"
fi
grep -q "looked in $work/moved/share/frontline44" missing.txt || fail "unclear: $(cat missing.txt)"

desktop-file-validate "$work/moved/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$work/moved/share/metainfo/$id.metainfo.xml" >validate.txt \
  || { cat validate.txt; fail "the metainfo does not validate"; }

# The Debian package.
rm -f "$build"/frontline44_*.deb
(cd "$build" && cpack -G DEB >cpack.txt 2>&1) || { cat cpack.txt; fail "cpack failed"; }
deb=$(ls "$build"/frontline44_*.deb)
dpkg-deb --contents "$deb" >contents.txt
for f in usr/games/frontline usr/share/frontline44/project.json usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml usr/share/man/man6/frontline.6.gz \
         usr/share/icons/hicolor/512x512/apps/$id.png usr/share/doc/frontline44/copyright; do
  grep -q "\./$f\$" contents.txt || fail "the package has no /$f"
done
dpkg-deb --field "$deb" Depends | grep -q 'libsdl2' || fail "Depends lacks the shared libraries"
lintian --tag-display-limit 0 "$deb" >lintian.txt 2>&1 || true
if grep -q '^E:' lintian.txt; then grep '^E:' lintian.txt; fail "lintian reports errors"; fi
echo "check_install: passed ($(grep -c '^W:' lintian.txt) lintian warnings)"
