#!/usr/bin/env bash
# Fuzzes the reading of web-service replies (reply slot and start-up parsers): builds
# fuzz/replies with clang under libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz-replies/ and runs it for a bounded time (30 s, or CORVANE_FUZZ_SECONDS). A crash,
# leak, hang or sanitizer report fails the script; the input is kept in build-fuzz-replies/artifacts/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ROOT/scripts/test.d/lib/fuzz-common.bash"
OUT="$ROOT/build-fuzz-replies"
RUN_SECONDS="${CORVANE_FUZZ_SECONDS:-30}"

fuzz_build "$ROOT/fuzz/replies" "$OUT"
fuzz_check fuzz-replies "$OUT" reply_fuzzer "$RUN_SECONDS" "$ROOT/fuzz/replies/corpus"
