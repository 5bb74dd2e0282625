# Shared by run.sh and test.sh: install what is missing, then configure and
# build incrementally into build/. Every step says what failed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

REQUIRED_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)

fail() {
    echo "orbivelle: $*" >&2
    exit 1
}

install_missing_packages() {
    local missing=()
    local pkg
    for pkg in "${REQUIRED_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "orbivelle: installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "packages missing (${missing[*]}) and no sudo to install them"
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q || fail "step 'apt-get update' failed"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" \
        || fail "step 'apt-get install ${missing[*]}' failed"
}

# Builds the targets named, or everything when none is named.
configure_and_build() {
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        || fail "step 'cmake configure' failed"
    local targets=()
    [ $# -eq 0 ] || targets=(--target "$@")
    cmake --build "$BUILD" --parallel "$(nproc)" "${targets[@]}" \
        || fail "step 'cmake build' failed"
}
