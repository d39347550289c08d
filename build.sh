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
packages=(g++-mingw-w64-x86-64-posix wine64 xvfb xauth cmake ninja-build googletest python3 librsvg2-bin
    fonts-dejavu-core chromium fonts-wine)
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

run_host() {
    echo "The registration dialog is not built yet; ./build.sh test runs the tests." >&2
    return 1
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
run) run_host ;;
bench) run_benchmarks ;;
esac
