#!/usr/bin/env bash
# Makes the Debian package from a finished build and checks what a player's package manager gets:
#   package-test.sh BUILD-DIR WORK-DIR EPISODE...
# The package's fields and computed dependencies, every file it must carry (programs, menu
# entries, software-centre descriptions, icons at each size, copyright and change log), each
# description and menu entry valid, each icon its own size, and lintian reporting no error.
set -uo pipefail
build=$1 work=$2
shift 2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$work"
mkdir -p "$work"
if ! cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
fi
debs=("$work"/zorvik_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single zorvik_*.deb in $work" >&2; exit 1; }
deb=${debs[0]}
echo "package: $deb ($(stat -c %s "$deb") bytes)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" == zorvik ] || fail "Package is '$(field Package)'"
[ "$(field Section)" == games ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" == "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[[ "$(field Recommends)" == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland: '$(field Recommends)'"
depends=$(field Depends)
# Worked out from the programs: the toolkit's libraries they link, not a list written by hand.
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6multimedia6 libc6; do
    [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
for font in fonts-dejavu-core fonts-liberation2 fonts-wine; do
    [[ "$depends" == *"$font"* ]] || fail "Depends lacks the face package $font"
done

root="$work/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x" >&2; exit 1; }
listing=$(dpkg-deb -c "$deb")
[[ "$listing" != *" ./usr/local/"* ]] || fail "the package installs under /usr/local"
for n in "$@"; do
    [ -x "$root/usr/games/Zorvik_$n" ] || fail "no program /usr/games/Zorvik_$n"
    manual="$root/usr/share/man/man6/Zorvik_$n.6.gz"
    gzip -t "$manual" 2>/dev/null && zcat "$manual" | grep -q "^\.TH Zorvik_$n 6" ||
        fail "no manual page $manual"
    entry="$root/usr/share/applications/zorvik-$n.desktop"
    [ -f "$entry" ] && desktop-file-validate "$entry" || fail "menu entry zorvik-$n.desktop missing or invalid"
    info="$root/usr/share/metainfo/example.zorvik.Zorvik$n.metainfo.xml"
    if [ -f "$info" ]; then
        appstreamcli validate --no-net --explain "$info" >"$work/appstream-$n.log" 2>&1 ||
            { cat "$work/appstream-$n.log" >&2; fail "description of Zorvik_$n does not validate"; }
        grep -q "<launchable type=\"desktop-id\">zorvik-$n.desktop</launchable>" "$info" ||
            fail "description of Zorvik_$n does not name its menu entry"
        grep -q "<binary>Zorvik_$n</binary>" "$info" || fail "description of Zorvik_$n does not name its program"
    else
        fail "no description $info"
    fi
done
entries=$(find "$root/usr/share/applications" -name '*.desktop' | wc -l)
[ "$entries" -eq $# ] || fail "$entries menu entries, expected $#"
for size in 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/zorvik.png"
    got=$(identify -format '%wx%h' "$icon" 2>/dev/null)
    [ "$got" == "${size}x${size}" ] || fail "icon ${size}x${size} is '$got'"
done
# Drawn at its size, not blown up: the 256 icon has far more distinct colours than the 32 one.
colours256=$(identify -format '%k' "$root/usr/share/icons/hicolor/256x256/apps/zorvik.png" 2>/dev/null || echo 0)
colours32=$(identify -format '%k' "$root/usr/share/icons/hicolor/32x32/apps/zorvik.png" 2>/dev/null || echo 0)
[ "$colours256" -gt $((colours32 * 2)) ] || fail "the 256 icon has $colours256 colours against $colours32 at 32"
[ -f "$root/usr/share/doc/zorvik/copyright" ] || fail "no copyright file"
gzip -t "$root/usr/share/doc/zorvik/changelog.gz" 2>/dev/null || fail "no compressed change log"

if lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1; then :; fi
if grep -E '^E: ' "$work/lintian.log"; then
    fail "lintian reports errors"
fi
grep -E '^W: ' "$work/lintian.log" || true
if grep -E 'no-manual-page|hardening' "$work/lintian.log"; then
    fail "lintian misses a manual page or the hardening of a program"
fi
# Built as Debian builds its packages: position-independent, read-only relocations bound at load.
for n in "$@"; do
    program="$root/usr/games/Zorvik_$n"
    readelf -d "$program" | grep -q 'BIND_NOW\|FLAGS.*NOW' || fail "Zorvik_$n is not linked with -z now"
    readelf -l "$program" | grep -q GNU_RELRO || fail "Zorvik_$n has no read-only relocations"
    readelf -h "$program" | grep -q 'DYN' || fail "Zorvik_$n is not position-independent"
done

[ "$failures" -eq 0 ] && echo "package test passed"
exit $(( failures > 0 ))
