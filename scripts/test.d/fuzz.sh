#!/usr/bin/env bash
# Fuzzes every target of fuzz/targets.txt under libFuzzer, AddressSanitizer (with leak detection)
# and UndefinedBehaviorSanitizer, each built with clang apart from the main build/: every input of
# the target's committed corpus once, then the row's fixed number of runs from a fixed seed
# (CORVANE_FUZZ_RUNS overrides it for every target). The verdict depends only on the commit. A
# crash, leak, hang or sanitizer report fails the script; the input is kept in the build folder's
# artifacts/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ROOT/scripts/test.d/lib/fuzz-common.bash"

status=0
while read -r name source build exe runs options; do
    mkdir -p "$ROOT/$build"
    fuzz_build "$ROOT/$source" "$ROOT/$build" > "$ROOT/$build/build.log" 2>&1 ||
        { cat "$ROOT/$build/build.log"; exit 1; }
    fuzz_check "fuzz-$name" "$ROOT/$build" "$exe" "${CORVANE_FUZZ_RUNS:-$runs}" \
        "$ROOT/$source/corpus" $options || status=1
done < <(fuzz_targets)
exit $status
