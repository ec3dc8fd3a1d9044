# Steps the fuzzing checks in scripts/test.d and scripts/fuzz share. Sourced by them; not a check
# of its own (scripts/test runs only scripts/test.d/*.sh).
#
# The test command's fuzz step gives the same verdict for the same commit on every machine: each
# target first runs every committed corpus input once (a regression run), then explores for a
# fixed number of runs from a fixed seed, starting from the committed corpus alone, read in name
# order. Open-ended fuzzing that grows the corpus is scripts/fuzz, run by hand.

FUZZ_SEED="${CORVANE_FUZZ_SEED:-20270105}"

# fuzz_build SOURCE_DIR OUT_DIR: builds the fuzz target of SOURCE_DIR with clang under
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer into OUT_DIR, apart from build/.
fuzz_build() {
    local source="$1" out="$2"
    cmake -S "$source" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
    cmake --build "$out" --parallel "$(nproc)"
    mkdir -p "$out/artifacts"
}

# fuzz_env, fuzz_options OUT_DIR: the sanitizer settings and options every run shares. Leaks are always reported; a single input
# that runs for over 10 s counts as a hang.
# Qt's hash seed is fixed so that hash tables iterate alike in every run.
fuzz_env() {
    export QT_HASH_SEED=0
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
}
fuzz_options() {
    echo -timeout=10 -rss_limit_mb=2048 -max_len=8192 -artifact_prefix="$1/artifacts/" \
        -print_final_stats=1
}

# fuzz_fixed_layout COMMAND...: runs the command with address-space randomisation off where the
# system allows it, so that code whose path depends on addresses (hashes of pointers, sorting by
# them) explores alike in every run.
fuzz_fixed_layout() {
    if setarch "$(uname -m)" -R true 2>/dev/null; then
        setarch "$(uname -m)" -R "$@"
    else
        "$@"
    fi
}

# fuzz_seed_list CORPUS_DIR: the corpus files in name order, as libFuzzer's comma-separated list.
fuzz_seed_list() {
    find "$1" -maxdepth 1 -type f | LC_ALL=C sort | paste -sd, -
}

# fuzz_regress OUT_DIR TARGET CORPUS_DIR: runs each committed input once. Fails on any report.
fuzz_regress() {
    local out="$1" target="$2" corpus="$3"
    fuzz_env
    find "$corpus" -maxdepth 1 -type f -print0 | LC_ALL=C sort -z |
        xargs -0 -r "$out/$target" $(fuzz_options "$out")
}

# fuzz_explore OUT_DIR TARGET RUNS CORPUS_DIR [OPTION...]: RUNS mutations from FUZZ_SEED, seeded
# with the committed corpus only, with the target's further options; what it finds goes to a
# fresh folder, so no earlier run changes the next.
fuzz_explore() {
    local out="$1" target="$2" runs="$3" corpus="$4" found="$1/found"
    shift 4
    rm -rf "$found"
    mkdir -p "$found"
    fuzz_env
    # -reload=0: no timed re-reading of the output folder, which would make the path depend on
    # the machine's speed.
    fuzz_fixed_layout "$out/$target" $(fuzz_options "$out") -seed="$FUZZ_SEED" -runs="$runs" -reload=0 \
        "$@" -seed_inputs="$(fuzz_seed_list "$corpus")" "$found"
}

# fuzz_check NAME OUT_DIR TARGET RUNS CORPUS_DIR [OPTION...]: the regression run, then the
# exploration (with the options), with
# the fuzzer's chatter kept in OUT_DIR/fuzz.log; prints one line of summary, or the log's tail and
# fails.
fuzz_check() {
    local name="$1" out="$2" target="$3" runs="$4" corpus="$5" log="$2/fuzz.log" inputs
    shift 5
    inputs=$(find "$corpus" -maxdepth 1 -type f | wc -l)
    if { fuzz_regress "$out" "$target" "$corpus" && fuzz_explore "$out" "$target" "$runs" "$corpus" "$@"; } \
        > "$log" 2>&1; then
        echo "$name: $inputs corpus inputs and $runs runs from seed $FUZZ_SEED, no finding"
    else
        tail -n 60 "$log"
        echo "$name: FAILED (inputs kept in $out/artifacts/; add them to $corpus once fixed)"
        return 1
    fi
}

# fuzz_targets [NAME...]: the rows of fuzz/targets.txt (all, or those named), one a line:
# name source build executable runs [options].
fuzz_targets() {
    local wanted=" $* "
    grep -vE '^\s*(#|$)' "$ROOT/fuzz/targets.txt" | while read -r name source build exe runs; do
        if [ $# -eq 0 ] || [[ "$wanted" == *" $name "* ]]; then
            echo "$name $source $build $exe $runs"
        fi
    done
}
