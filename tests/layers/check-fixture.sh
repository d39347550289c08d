#!/usr/bin/env bash
# The layer check over a small tree that breaks each of its rules once: it must fail and report
# exactly the expected faults, no more and no fewer.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
report=$("$here/check-layers.sh" "$here/fixture")
rc=$?
[ "$rc" -eq 1 ] || { echo "the check ended $rc, not 1"; exit 1; }
diff <(printf '%s\n' "$report") "$here/fixture/expected.txt"
