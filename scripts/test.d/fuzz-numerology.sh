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
fuzz_check fuzz-numerology "$OUT" user_fuzzer "$RUN_SECONDS" "$ROOT/fuzz/corpus"
