#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer, under the
# sanitizers, into build-sanitize/, and runs each for FUZZ_SECONDS seconds
# (30 unless set) from seeds the program's own writers make, with the
# dictionary of its format (tests/fuzz/<target>.dict). The corpus each run
# grows is kept in build-sanitize/fuzz/corpus for the next run.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages "${CHECK_PACKAGES[@]}"
configure_checking_build
use_sanitizer_options

TARGETS=(PreferencesLines ConditionsLines NumericField)
build=(--target fuzz_seeds)
for target in "${TARGETS[@]}"; do build+=(--target "fuzz_$target"); done
cmake --build "$CHECK_BUILD" --parallel "$(nproc)" "${build[@]}" \
    || fail "step 'cmake build (fuzz targets)' failed"

work="$CHECK_BUILD/fuzz"
rm -rf "$work/seeds"
"$CHECK_BUILD/tests/fuzz/fuzz_seeds" "$work/seeds" || fail "step 'fuzz seeds' failed"
for target in "${TARGETS[@]}"; do
    corpus="$work/corpus/$target"
    log="$work/$target.log"
    dict="$ROOT/tests/fuzz/$target.dict"
    [ -f "$dict" ] || fail "step 'fuzz $target' failed: no dictionary $dict"
    mkdir -p "$corpus"
    echo "orbivelle: fuzzing $target for ${FUZZ_SECONDS:-30} s"
    if ! (cd "$work" && "$CHECK_BUILD/tests/fuzz/fuzz_$target" -max_total_time="${FUZZ_SECONDS:-30}" \
            -dict="$dict" -max_len=8192 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            "$corpus" "$work/seeds/$target" >"$log" 2>&1); then
        tail -n 60 "$log" >&2
        fail "step 'fuzz $target' failed: the input is saved in $work (see above)"
    fi
    grep -E "^stat::(number_of_executed_units|new_units_added)|^#[0-9]+.*DONE" "$log" || true
done
