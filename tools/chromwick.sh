#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds, then either starts Chromwick or runs every test.
#   bash tools/chromwick.sh run    build and start the program
#   bash tools/chromwick.sh test   build and run all tests headless
#   bash tools/chromwick.sh package  build the Debian package (build-deb/chromwick_*.deb)
# With CHROMWICK_SANITIZE_BUILD_DIR set (CI sets it), `test` then builds everything again there
# with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs the whole suite once
# more, the fuzz targets' seed corpora and a short fuzzing run of each target included.
set -euo pipefail

mode="${1:-run}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${CHROMWICK_BUILD_DIR:-$root/build}"

build_packages=(build-essential cmake qt6-base-dev libgl-dev qt6-qpa-plugins qt6-wayland fontconfig fonts-dejavu-core fonts-dejavu-extra
    fonts-wine fonts-liberation2 libxcb1-dev libxcb-shm0-dev libwayland-dev)
# The second line: a headless Wayland session with the desktop portal, for the screen picker;
# the last: the sanitizer build and the fuzz targets (clang with its runtimes, llvm's symbolizer).
test_packages=(xvfb xauth xdotool xclip x11-utils x11-xserver-utils imagemagick dbus-daemon
    at-spi2-core python3-pyatspi
    sway swaybg pipewire xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk grim dbus-x11
    lintian
    clang libclang-rt-14-dev llvm)
# CPack finds the binary's library dependencies with file and dpkg-shlibdeps.
package_packages=(file dpkg-dev)

install_missing() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build" -j"$(nproc)"
}

# Leaks in Qt's and the system's libraries are not ours: tests/sanitizer/lsan.supp names them.
run_sanitized_tests() {
    local dir="$1"
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=ON -DCHROMWICK_SANITIZE=ON \
        -DCHROMWICK_BENCH=OFF
    cmake --build "$dir" -j"$(nproc)"
    cd "$dir"
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" \
    LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"$(nproc)"
}

case "$mode" in
run)
    install_missing "${build_packages[@]}"
    configure_and_build -DBUILD_TESTING=OFF -DCHROMWICK_BENCH=OFF
    exec "$build/src/app/chromwick"
    ;;
test)
    install_missing "${build_packages[@]}" "${test_packages[@]}" "${package_packages[@]}"
    configure_and_build -DBUILD_TESTING=ON -DCHROMWICK_WERROR=ON
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"$(nproc)")
    if [ -n "${CHROMWICK_SANITIZE_BUILD_DIR:-}" ]; then
        run_sanitized_tests "$CHROMWICK_SANITIZE_BUILD_DIR"
    fi
    ;;
package)
    # A build of its own, configured for /usr: the binary knows where it is installed.
    install_missing "${build_packages[@]}" "${package_packages[@]}"
    build="${CHROMWICK_PACKAGE_BUILD_DIR:-$root/build-deb}"
    # Debian's own compiler and linker flags, all hardening on; the first configure takes them.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
        LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        configure_and_build -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF -DCHROMWICK_BENCH=OFF
    rm -f "$build"/chromwick_*.deb
    (cd "$build" && cpack -G DEB)
    ls "$build"/chromwick_*.deb
    ;;
*)
    echo "usage: $0 run|test|package" >&2
    exit 2
    ;;
esac
