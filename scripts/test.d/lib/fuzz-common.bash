# Steps the fuzzing checks in scripts/test.d share. Sourced by them; not a check of its own
# (scripts/test runs only scripts/test.d/*.sh).

# fuzz_build SOURCE_DIR OUT_DIR: builds the fuzz target of SOURCE_DIR with clang under
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer into OUT_DIR, apart from build/.
fuzz_build() {
    local source="$1" out="$2"
    cmake -S "$source" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
    cmake --build "$out" --parallel "$(nproc)"
    mkdir -p "$out/corpus" "$out/artifacts"
}

# fuzz_run OUT_DIR TARGET SECONDS SEED_DIR: runs OUT_DIR/TARGET for SECONDS. New inputs go to
# OUT_DIR/corpus, the seeds in SEED_DIR are only read; a failing input is kept in
# OUT_DIR/artifacts/. Fails on a crash, leak, hang or sanitizer report.
fuzz_run() {
    local out="$1" target="$2" seconds="$3" seeds="$4"
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}" \
        "$out/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=8192 -artifact_prefix="$out/artifacts/" -print_final_stats=1 \
        "$out/corpus" "$seeds"
}

# fuzz_check NAME OUT_DIR TARGET SECONDS SEED_DIR: fuzz_run with the fuzzer's chatter kept in
# OUT_DIR/fuzz.log; prints one line of summary, or the log's tail and fails.
fuzz_check() {
    local name="$1" out="$2" log="$2/fuzz.log" runs
    if fuzz_run "$out" "$3" "$4" "$5" > "$log" 2>&1; then
        runs=$(grep -m1 -oE 'Done [0-9]+ runs' "$log" | grep -oE '[0-9]+' || echo "?")
        echo "$name: no crash in $runs runs over $4 s"
    else
        tail -n 60 "$log"
        echo "$name: FAILED (inputs kept in $out/artifacts/)"
        return 1
    fi
}
