#!/usr/bin/env bash
# Builds every test program with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize/ and runs them all headless, as ./scripts/test.sh does;
# then starts the program itself once offscreen, runs the figure-eight for a
# few seconds (PROGRAM_SECONDS, 3 unless set) and quits.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages "${CHECK_PACKAGES[@]}"
configure_checking_build
use_sanitizer_options

targets=(--target program_run)
for dir in "$ROOT"/tests/*/; do
    name="$(basename "$dir")"
    [ "$name" = support ] || [ "$name" = fuzz ] && continue
    compgen -G "$dir*.cpp" >/dev/null && targets+=(--target "test_$name")
done
cmake --build "$CHECK_BUILD" --parallel "$(nproc)" "${targets[@]}" \
    || fail "step 'cmake build (sanitizers)' failed"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$CHECK_BUILD" --output-on-failure --no-tests=error --parallel "$(nproc)" \
    --timeout 600 \
    || fail "step 'ctest (sanitizers)' failed: see the reports above"

# A home of its own, so the run neither reads nor writes the user's settings.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    "$CHECK_BUILD/tools/program_run/program_run" "${PROGRAM_SECONDS:-3}" \
    || fail "step 'program run (sanitizers)' failed: see the reports above"
