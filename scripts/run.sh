#!/usr/bin/env bash
# Builds Orbivelle and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages
# The application alone: the tests, tools and benchmarks are test.sh's.
configure_and_build orbivelle
exec "$BUILD/src/orbivelle"
