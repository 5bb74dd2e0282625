# Shared by run.sh and test.sh: install what is missing, then configure and
# build incrementally into build/. Every step says what failed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

REQUIRED_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libjpeg62-turbo-dev locales-all weston qt6-wayland ccache
    qt6-base-private-dev libwayland-dev
    xvfb xdotool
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

# The checking build: clang with AddressSanitizer, UndefinedBehaviorSanitizer
# (every report stops the program) and libFuzzer's coverage, kept apart from
# build/ so the ordinary build stays as it is.
CHECK_BUILD="$ROOT/build-sanitize"
CHECK_PACKAGES=(clang libclang-rt-14-dev)

configure_checking_build() {
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$ROOT" -B "$CHECK_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
        -DORBIVELLE_SANITIZE=ON -DORBIVELLE_FUZZ=ON \
        || fail "step 'cmake configure (checking build)' failed"
}

# Sanitizer reports stop the program with a stack; leaks inside system
# libraries, and string checks inside libxkbcommon-x11 (see the suppression
# files), are the only ones passed over.
use_sanitizer_options() {
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$ROOT/scripts/asan-suppressions.txt"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
}
