#!/bin/sh
# run-without-network.sh TEMPLATE_PREFIX COMMAND...
# Runs a Wine command in a network namespace of its own (no interface but a loopback that is
# down), on a copy of the template prefix with its own wineserver: Wine asks its device
# services for the network state, and those of the shared prefix run outside the namespace.
# Exits 77, the test's skip code, where this machine allows no such namespace.
template=$1
shift
if unshare -n true 2>/dev/null; then
    namespace="unshare -n"
elif unshare -c -n true 2>/dev/null; then
    namespace="unshare -c -n"
else
    echo "run-without-network: no network namespace can be made here"
    exit 77
fi
[ -d "$template" ] || { echo "run-without-network: no template prefix at $template"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$template" "$work/prefix"
export WINEPREFIX="$work/prefix"
$namespace sh -c '
    /usr/lib/wine/wineserver -p
    # Wine starts its own system processes here, with their output away from the test.
    /usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1
    "$@"
    rc=$?
    /usr/lib/wine/wineserver -k
    exit $rc
' run-without-network "$@"
