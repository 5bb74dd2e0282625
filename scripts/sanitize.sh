#!/usr/bin/env bash
# Builds every test program with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize/ and runs them all headless, as ./scripts/test.sh does.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages "${CHECK_PACKAGES[@]}"
configure_checking_build
use_sanitizer_options

targets=()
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
