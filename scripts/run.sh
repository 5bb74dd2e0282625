#!/usr/bin/env bash
# Builds Orbivelle and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages
configure_and_build
exec "$BUILD/src/orbivelle"
