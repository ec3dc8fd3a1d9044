#!/usr/bin/env bash
# Fuzzes the numerology engine: builds fuzz/ with clang under libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (apart from the main build/) and runs the target
# for a bounded time (60 s, or CORVANE_FUZZ_SECONDS). A crash, leak, hang or sanitizer report
# fails the script; the input that caused it is kept in build-fuzz/artifacts/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ROOT/scripts/test.d/lib/fuzz-common.bash"
OUT="$ROOT/build-fuzz"
RUN_SECONDS="${CORVANE_FUZZ_SECONDS:-60}"

fuzz_build "$ROOT/fuzz" "$OUT"
# The fuzzer's own chatter goes to a log; on failure its tail is shown.
LOG="$OUT/fuzz.log"
if fuzz_run "$OUT" user_fuzzer "$RUN_SECONDS" "$ROOT/fuzz/corpus" > "$LOG" 2>&1; then
    echo "fuzz-numerology: no crash in $(grep -m1 -oE 'Done [0-9]+ runs' "$LOG" || echo "the") runs of ${RUN_SECONDS} s"
else
    tail -n 60 "$LOG"
    echo "fuzz-numerology: FAILED (inputs kept in $OUT/artifacts/)"
    exit 1
fi
