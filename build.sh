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
    googletest python3 fonts-wine)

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

# A prefix of its own for the host program, with a graphics driver that draws.
start_run_wine() {
    make_template_prefix
    export WINEPREFIX=$wine_root/run-prefix
    export HOME=$wine_root/home
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    cp -a "$wine_root/template" "$WINEPREFIX"
    "$wineserver" -p
    "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d x11 /f </dev/null >>"$wine_root/wine.log" 2>&1
    # Unmanaged windows: no window manager is needed, and each window is an X window of its own.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >>"$wine_root/wine.log" 2>&1
}

display_works() {
    [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1
}

# The visible top-level windows of the display, one id a line.
visible_windows() {
    xdotool search --onlyvisible --name '' 2>/dev/null || true
}

# Without a display: a virtual one, a screenshot of each new window, then the host is ended.
run_host_unattended() {
    local xvfb_pid display_number fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    read -r display_number <"$fifo"
    rm -f "$fifo"
    export DISPLAY=:$display_number
    trap 'stop_wine; kill $xvfb_pid 2>/dev/null || true' EXIT
    start_run_wine
    rm -rf "$run_dir"
    mkdir -p "$run_dir"
    "$wine" "$build/bin/zvquorel.exe" "$@" </dev/null >"$run_dir/host.log" 2>&1 &
    local host_pid=$! names=(progress-first progress-second dialog) seen=" " shots=0 started=$SECONDS
    while [ $shots -lt ${#names[@]} ] && kill -0 $host_pid 2>/dev/null; do
        [ $((SECONDS - started)) -lt $run_timeout_s ] || { echo "the host did not show its windows in time" >&2; break; }
        local window
        for window in $(visible_windows); do
            case "$seen" in *" $window "*) continue ;; esac
            seen="$seen$window "
            # Let the window draw itself before it is taken; the dialog loads its first page.
            if [ $shots -eq $((${#names[@]} - 1)) ]; then sleep 2; else sleep 0.5; fi
            import -window root "$run_dir/${names[$shots]}.png" 2>/dev/null || true
            shots=$((shots + 1))
            [ $shots -lt ${#names[@]} ] || break
        done
        sleep 0.1
    done
    stop_wine
    wait $host_pid 2>/dev/null || true
    kill $xvfb_pid 2>/dev/null || true
    trap - EXIT
    echo "screenshots of the run:"
    ls "$run_dir"/*.png 2>/dev/null || echo "(none)"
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
configure_and_build
case "$command" in
test) run_tests ;;
run) shift; run_host "$@" ;;
bench) run_benchmarks ;;
esac
