#!/bin/sh
# check-build-run.sh BUILD_SH BUILD_DIR
# Runs "./build.sh run" as a user without a display would: it must end by itself and leave a
# screenshot of each progress window and of the dialog, whose close box then ends it.
build_sh=$1
build_dir=$2
run_dir=$build_dir/run
limit_s=400
rm -rf "$run_dir"
output=$(env -u DISPLAY ZV_BUILD_DIR="$build_dir" timeout "$limit_s" "$build_sh" run 2>&1)
rc=$?
printf '%s\n' "$output" | tail -n 20
[ "$rc" -ne 124 ] || { echo "check-build-run: the run did not end within $limit_s s"; exit 1; }
[ "$rc" -eq 0 ] || { echo "check-build-run: the run failed with $rc"; exit 1; }
verdict=0
for shot in progress-first progress-second dialog; do
    file=$run_dir/$shot.png
    if [ ! -s "$file" ]; then
        echo "check-build-run: no $shot.png"
        verdict=1
    fi
done
printf '%s\n' "$output" | grep -q "the dialog closed with its close box" ||
    { echo "check-build-run: the dialog did not close with its close box"; verdict=1; }
printf '%s\n' "$output" | grep -q "$run_dir" || { echo "check-build-run: the run did not say where"; verdict=1; }
exit $verdict
