#!/bin/sh
# run-in-own-prefix.sh TEMPLATE_PREFIX COMMAND...
# Runs a Wine command on a fresh copy of the template prefix with its own wineserver, for cases
# that need the prefix's state as it was made: Wine's "Schedule" service starts stopped there,
# and once running it accepts no stop.
template=$1
shift
[ -d "$template" ] || { echo "run-in-own-prefix: no template prefix at $template"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$template" "$work/prefix"
export WINEPREFIX="$work/prefix"
/usr/lib/wine/wineserver -p
# Wine starts its own system processes here, with their output away from the test.
/usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1
"$@"
rc=$?
/usr/lib/wine/wineserver -k
exit $rc
