#!/usr/bin/env bash
# Installs the build into an empty prefix and checks what a desktop finds there:
#   install-test.sh BUILD-DIR PREFIX EPISODE...
# Each program in bin, its menu entry in share/applications naming it, its software-centre
# description, the icon in the theme at each size.
set -uo pipefail
build=$1 prefix=$2
shift 2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }

for want in 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${want}x${want}/apps/zorvik.png"
    if [ ! -f "$icon" ]; then
        fail "no icon at $icon"
    else
        size=$(identify -format '%wx%h' "$icon" 2>/dev/null)
        [ "$size" == "${want}x${want}" ] || fail "the icon is '$size', not ${want}x${want}"
    fi
done

entries=$(find "$prefix/share/applications" -name '*.desktop' 2>/dev/null | wc -l)
[ "$entries" -eq $# ] || fail "$entries menu entries installed, expected $#"

for n in "$@"; do
    entry="$prefix/share/applications/zorvik-$n.desktop"
    [ -x "$prefix/bin/Zorvik_$n" ] || fail "no program $prefix/bin/Zorvik_$n"
    if [ ! -f "$entry" ]; then
        fail "no menu entry $entry"
        continue
    fi
    desktop-file-validate "$entry" || fail "$entry does not validate"
    field() { sed -n "s/^$1=//p" "$entry"; }
    exec=$(field Exec)
    # The entry names a program the prefix holds, found on the PATH as installed programs are.
    [ -x "$prefix/bin/$exec" ] || fail "$entry: Exec '$exec' is no installed program"
    [ "$exec" == "Zorvik_$n" ] || fail "$entry: Exec '$exec' is another episode's program"
    [[ "$(field Name)" == "Зорвик $n - "* ]] || fail "$entry: Name '$(field Name)'"
    [ "$(field Icon)" == zorvik ] || fail "$entry: Icon '$(field Icon)'"
    # A dock or task bar finds the running program's entry by its window class.
    [ "$(field StartupWMClass)" == "Zorvik_$n" ] || fail "$entry: StartupWMClass '$(field StartupWMClass)'"
    info="$prefix/share/metainfo/example.zorvik.Zorvik$n.metainfo.xml"
    [ -f "$info" ] || fail "no software-centre description $info"
done

[ "$failures" -eq 0 ] && echo "install test passed"
exit $(( failures > 0 ))
