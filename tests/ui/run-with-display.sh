#!/usr/bin/env bash
# run-with-display.sh TEMPLATE_PREFIX SHOT_FOLDER COMMAND...
# Runs a Wine command with pixels: an Xvfb of its own, a copy of the template prefix with the X11
# driver and a virtual desktop, and a wineserver of its own. The command asks for screenshots by
# leaving NAME.request in SHOT_FOLDER (ZV_SHOT_FOLDER tells it where, as a Windows path); each is
# answered with NAME.png, a picture of the whole display, and then NAME.done.
# Exits 77, the tests' skip code, where Xvfb or ImageMagick's import is missing.
set -u
template=$1
shots=$2
shift 2
command -v Xvfb >/dev/null && command -v import >/dev/null ||
    { echo "run-with-display: Xvfb and ImageMagick's import are needed"; exit 77; }
[ -d "$template" ] || { echo "run-with-display: no template prefix at $template"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=
answerer=
cleanup() {
    [ -n "$answerer" ] && kill "$answerer" 2>/dev/null
    WINEPREFIX="$work/prefix" /usr/lib/wine/wineserver -k 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

windows_path() { printf 'Z:%s' "$1" | sed 's|/|\\|g'; }

cp -a "$template" "$work/prefix"
export WINEPREFIX="$work/prefix"
# Wine's own fonts (Tahoma, Marlett for the caption buttons), where this Wine looks for them.
if [ -d /usr/share/wine/fonts ]; then
    cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null
fi
mkdir -p "$shots"
shots=$(cd "$shots" && pwd)
rm -f "$shots"/*.request "$shots"/*.done

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "run-with-display: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")

/usr/lib/wine/wine64 regedit /s "$(windows_path "$here/display-prefix.reg")" </dev/null >/dev/null 2>&1
/usr/lib/wine/wineserver -w
/usr/lib/wine/wineserver -p
# Wine starts its own system processes here, with their output away from the test.
/usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1

(
    while :; do
        for request in "$shots"/*.request; do
            [ -e "$request" ] || continue
            name=${request%.request}
            import -display "$DISPLAY" -window root "$name.png"
            rm -f "$request"
            touch "$name.done"
        done
        sleep 0.2
    done
) &
answerer=$!

export ZV_SHOT_FOLDER
ZV_SHOT_FOLDER=$(windows_path "$shots")
"$@"
rc=$?
exit $rc
