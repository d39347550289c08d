#!/bin/sh
# run-on-display.sh TEMPLATE_PREFIX COMMAND...
# Runs a Wine command whose windows are drawn for real: on an X server of its own (Xvfb), with a
# copy of the template prefix and its own wineserver, the X11 graphics driver and a virtual
# desktop (without a window manager Wine draws no captions and stalls on every hidden window).
# Exits 77, the test's skip code, where no X server can be started.
template=$1
shift
[ -d "$template" ] || { echo "run-on-display: no template prefix at $template"; exit 1; }
command -v Xvfb >/dev/null || { echo "run-on-display: no Xvfb here"; exit 77; }
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$WINEPREFIX" ] && /usr/lib/wine/wineserver -k 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
tries=0
while [ ! -s "$work/display" ] && [ $tries -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
[ -s "$work/display" ] || { echo "run-on-display: Xvfb did not start"; exit 77; }
export DISPLAY=":$(head -n 1 "$work/display")"

cp -a "$template" "$work/prefix"
export WINEPREFIX="$work/prefix"
sed -i 's/^"Graphics"="null"/"Graphics"="x11"/' "$WINEPREFIX/user.reg"
# Wine's own fonts (Tahoma for "MS Shell Dlg", Marlett for the caption buttons), where this Wine
# looks for them; without them every window draws in a fallback face.
if [ -d /usr/share/wine/fonts ]; then
    cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null
fi
cat >>"$WINEPREFIX/user.reg" <<'REG'

[Software\\Wine\\Explorer]
"Desktop"="Default"

[Software\\Wine\\Explorer\\Desktops]
"Default"="1024x768"
REG
/usr/lib/wine/wineserver -p
# Wine starts its own system processes here, with their output away from the test.
/usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1
"$@"
