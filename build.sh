#!/usr/bin/env bash
# Set-up, build and test of zvquorelUI.dll on Debian: cross-built with mingw-w64, run under Wine.
#   ./build.sh test    install what is missing, build, run every test
#   ./build.sh run     install what is missing, build, show the registration dialog
#   ./build.sh bench   install what is missing, build, run the benchmarks
set -euo pipefail

top=$(cd "$(dirname "$0")" && pwd)
build=${ZV_BUILD_DIR:-$top/build}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
wine_root=$build/wine
packages=(g++-mingw-w64-x86-64-posix wine64 xvfb xauth x11-utils xdotool imagemagick cmake ninja-build
    googletest python3 librsvg2-bin fonts-dejavu-core chromium fonts-wine)
page_tests=$top/tests/pages

log() { printf '== %s\n' "$*"; }

install_missing() {
    local missing=()
    local p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    log "installing ${missing[*]}"
    local sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The page tests' Node packages, exactly as locked; installed again whenever the lock changes.
install_node_packages() {
    local stamp=$page_tests/node_modules/.installed-lock
    cmp -s "$page_tests/package-lock.json" "$stamp" 2>/dev/null && return
    command -v npm >/dev/null || { echo "npm is missing: the page tests need Node.js with npm" >&2; return 1; }
    log "installing the page tests' Node packages"
    (cd "$page_tests" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    cp "$page_tests/package-lock.json" "$stamp"
}

configure_and_build() {
    # Configured every time: subsystem and test folders are picked up by their presence.
    log "configuring"
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" >/dev/null
    log "building"
    cmake --build "$build"
}

# The Wine environment of this build tree only: prefix and home live under the build folder.
wine_env() {
    export WINEPREFIX=$wine_root/prefix
    export HOME=$wine_root/home
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
    unset DISPLAY
    mkdir -p "$HOME"
}

# A template prefix is made once; each run starts from a fresh copy of it.
make_template_prefix() {
    local template=$wine_root/template
    [ -f "$template/.ready" ] && return
    log "creating the Wine prefix"
    rm -rf "$template"
    mkdir -p "$wine_root/home"
    WINEPREFIX=$template HOME=$wine_root/home "$wine" wineboot -i </dev/null >>"$wine_root/wine.log" 2>&1
    WINEPREFIX=$template HOME=$wine_root/home "$wine" regedit /s "Z:${top//\//\\}\\tests\\wine-prefix.reg" \
        </dev/null >>"$wine_root/wine.log" 2>&1
    WINEPREFIX=$template "$wineserver" -w
    touch "$template/.ready"
}

start_wine() {
    make_template_prefix
    wine_env
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    cp -a "$wine_root/template" "$WINEPREFIX"
    "$wineserver" -p
    # Wine's own system processes start here, with their output in the log, not in a test's.
    "$wine" cmd /c exit </dev/null >>"$wine_root/wine.log" 2>&1
}

stop_wine() {
    "$wineserver" -k 2>/dev/null || true
}

run_tests() {
    start_wine
    trap stop_wine EXIT
    local out=$build/ctest.log
    local rc=0
    ctest --test-dir "$build" -j "$(nproc)" --timeout 120 --output-on-failure </dev/null \
        | tee "$out" || rc=$?
    local total failed
    total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$out" | tail -n 1)
    failed=$(sed -n 's/.* \([0-9]*\) tests failed out of.*/\1/p' "$out" | tail -n 1)
    [ -n "$total" ] || { echo "0 passed, 1 failed"; echo "no test summary from ctest" >&2; return 1; }
    local skipped
    skipped=$(grep -c '(Skipped)$' "$out" || true)
    if [ "$skipped" -gt 0 ]; then
        echo "$((total - failed - skipped)) passed, $failed failed, $skipped skipped"
    else
        echo "$((total - failed)) passed, $failed failed"
    fi
    [ "$rc" -eq 0 ] && [ "$failed" -eq 0 ] && [ "$total" -gt 0 ]
}

run_benchmarks() {
    start_wine
    trap stop_wine EXIT
    local b
    for b in "$build"/bin/bench_*.exe; do
        [ -e "$b" ] || continue
        log "$(basename "$b")"
        "$wine" "$b" </dev/null | tr -d '\r'
    done
}

# Switches of a run without any of its own: a model and a serial number to show.
default_run_switches=(-model "Lumavest K7 Deluxe" -serialno "ZV1234567890")
run_dir=$build/run
run_timeout_s=120
# From the window's top right corner to the middle of its close box, across and down.
close_box_inset_px=12

# A prefix of its own for the host program, with a graphics driver that draws. The registry is
# edited before the prefix's server starts: Wine's desktop process picks the driver once, and
# every program of the prefix draws with the driver it picked.
#   start_run_wine [unmanaged]   unmanaged: each window an X window of its own, no window manager
start_run_wine() {
    make_template_prefix
    export WINEPREFIX=$wine_root/run-prefix
    export HOME=$wine_root/home
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    cp -a "$wine_root/template" "$WINEPREFIX"
    sed -i 's/^"Graphics"="null"/"Graphics"="x11"/' "$WINEPREFIX/user.reg"
    # Wine's own fonts, where this Wine looks for them; without them windows draw in a fallback face.
    if [ -d /usr/share/wine/fonts ]; then
        cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    fi
    if [ "${1:-}" = unmanaged ]; then
        # Without a window manager unmanaged windows still get their captions drawn, and hiding
        # one does not stall.
        cat >>"$WINEPREFIX/user.reg" <<'REG'

[Software\\Wine\\X11 Driver]
"Managed"="N"
REG
    fi
    "$wineserver" -p
    "$wine" cmd /c exit </dev/null >>"$wine_root/wine.log" 2>&1
}

display_works() {
    [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1
}

# The visible top-level windows with a caption, one "id caption" a line. Wine gives a later
# window the X window id of an earlier one, so an id alone does not tell windows apart.
captioned_windows() {
    local window
    for window in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        printf '%s %s\n' "$window" "$(xdotool getwindowname "$window" 2>/dev/null)"
    done
}

# Without a display: a virtual one, a screenshot at each step the host reports, then the host
# is ended.
run_host_unattended() {
    local xvfb_pid display_number fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    read -r -t 30 display_number <"$fifo" || true
    rm -f "$fifo"
    [ -n "${display_number:-}" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$display_number
    trap 'stop_wine; kill $xvfb_pid 2>/dev/null || true' EXIT
    start_run_wine unmanaged
    rm -rf "$run_dir"
    mkdir -p "$run_dir"
    "$wine" "$build/bin/zvquorel.exe" "$@" </dev/null >"$run_dir/host.log" 2>&1 &
    local host_pid=$! shots=0 started=$SECONDS
    # What the host reports as it starts a step, the screenshot's name, and the time the step's
    # window is given to come up and draw itself (the dialog also sets up its pages).
    local steps=("first progress window|progress-first|1" "second progress window|progress-second|1"
        "registration dialog|dialog|3")
    local step report name settle window
    for step in "${steps[@]}"; do
        IFS='|' read -r report name settle <<<"$step"
        until grep -q "zvquorel: $report" "$run_dir/host.log"; do
            kill -0 $host_pid 2>/dev/null || break 2
            [ $((SECONDS - started)) -lt $run_timeout_s ] || { echo "the host did not reach \"$report\" in time" >&2; break 2; }
            sleep 0.1
        done
        sleep "$settle"
        window=$(captioned_windows | tail -n 1)
        import -window "${window%% *}" "$run_dir/$name.png" 2>/dev/null ||
            import -window root "$run_dir/$name.png" 2>/dev/null || true
        shots=$((shots + 1))
    done
    close_dialog_by_its_close_box "${window%% *}" $host_pid
    stop_wine
    wait $host_pid 2>/dev/null || true
    kill $xvfb_pid 2>/dev/null || true
    trap - EXIT
    echo "screenshots of the run in $run_dir:"
    ls "$run_dir"/*.png 2>/dev/null || echo "(none)"
    [ $shots -eq ${#steps[@]} ]
}

# The user's way out: a click on the dialog's close box. The host then ends by itself.
close_dialog_by_its_close_box() {
    local window=$1 host_pid=$2 width waited=0
    [ -n "$window" ] && kill -0 "$host_pid" 2>/dev/null || return 0
    width=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | sed -n 's/^WIDTH=//p')
    [ -n "$width" ] || return 0
    xdotool mousemove --window "$window" $((width - close_box_inset_px)) "$close_box_inset_px" click 1
    while kill -0 "$host_pid" 2>/dev/null && [ $waited -lt 100 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if grep -q "zvquorel: dialog ended" "$run_dir/host.log"; then
        echo "the dialog closed with its close box"
    else
        echo "the dialog did not close with its close box" >&2
    fi
}

run_host() {
    [ $# -gt 0 ] || set -- "${default_run_switches[@]}"
    if display_works; then
        start_run_wine
        trap stop_wine EXIT
        "$wine" "$build/bin/zvquorel.exe" "$@"
    else
        run_host_unattended "$@"
    fi
}

command=${1:-test}
case "$command" in
test | run | bench) ;;
*) echo "usage: $0 test|run|bench" >&2; exit 2 ;;
esac
install_missing
install_node_packages
configure_and_build
case "$command" in
test) run_tests ;;
run) shift; run_host "$@" ;;
bench) run_benchmarks ;;
esac
