#!/bin/sh
# Runs one test program under Wine. A case passes only when the program exits 0 and GoogleTest's
# own summary says at least one test passed and none failed: a crash can still exit 0 under Wine.
wine=/usr/lib/wine/wine64
case " $* " in
*" --gtest_list_tests"*) exec "$wine" "$@" ;;
esac
log=$(mktemp)
# A loaded wineserver now and then refuses to start a process: it ends at once, having printed
# nothing at all. Only such a start is tried again; any run that printed something counts.
for attempt in 1 2 3; do
    "$wine" "$@" >"$log" 2>&1
    rc=$?
    [ "$rc" -ne 0 ] && [ ! -s "$log" ] || break
    echo "wine-test: the program did not start (exit code $rc, no output); attempt $attempt"
done
tr -d '\r' <"$log"
verdict=0
[ "$rc" -eq 0 ] || { echo "wine-test: exit code $rc"; verdict=1; }
grep -q '^\[  PASSED  \] [1-9]' "$log" || { echo "wine-test: no passing summary"; verdict=1; }
! tr -d '\r' <"$log" | grep -q '^\[  FAILED  \]' || verdict=1
rm -f "$log"
exit "$verdict"
