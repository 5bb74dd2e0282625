#!/usr/bin/env bash
# Builds Orbivelle and runs every test headless; ends with CTest's summary.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages
configure_and_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure --no-tests=error --parallel "$(nproc)" \
    || fail "step 'ctest' failed: see the failing tests above"
