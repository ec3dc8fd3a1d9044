#!/usr/bin/env bash
# Fuzzes the reading of web-service replies (reply slot and start-up parsers): builds
# fuzz/replies with clang under libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz-replies/ and runs it for a bounded time (30 s, or CORVANE_FUZZ_SECONDS). A crash,
# leak, hang or sanitizer report fails the script; the input is kept in build-fuzz-replies/artifacts/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="$ROOT/build-fuzz-replies"
RUN_SECONDS="${CORVANE_FUZZ_SECONDS:-30}"

cmake -S "$ROOT/fuzz/replies" -B "$OUT" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$OUT" --parallel "$(nproc)"

mkdir -p "$OUT/corpus" "$OUT/artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
"$OUT/reply_fuzzer" -max_total_time="$RUN_SECONDS" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -artifact_prefix="$OUT/artifacts/" -print_final_stats=1 \
    "$OUT/corpus" "$ROOT/fuzz/replies/corpus"
