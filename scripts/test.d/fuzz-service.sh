#!/usr/bin/env bash
# Fuzzes the service's HTTP front (request parser and connection handling, with the real
# service behind it): builds fuzz/service with clang under libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz-service/ and runs it for a bounded time (30 s, or
# CORVANE_FUZZ_SECONDS). A crash, leak, hang or sanitizer report fails the script; the input is
# kept in build-fuzz-service/artifacts/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ROOT/scripts/test.d/lib/fuzz-common.bash"
OUT="$ROOT/build-fuzz-service"
RUN_SECONDS="${CORVANE_FUZZ_SECONDS:-30}"

fuzz_build "$ROOT/fuzz/service" "$OUT"
fuzz_check fuzz-service "$OUT" http_fuzzer "$RUN_SECONDS" "$ROOT/fuzz/service/corpus"
