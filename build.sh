#!/usr/bin/env bash
# Installs what is missing (Debian packages), builds Tarvox and then runs it or its tests.
#   ./build.sh run     build and start Tarvox
#   ./build.sh test    build and run the whole test suite
#   ./build.sh bench   build and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-multimedia-dev qt6-translations-l10n
    libfftw3-dev libliquid-dev libgl-dev fonts-dejavu-core
    hamradio-files xdg-utils
)
test_packages=(xvfb xauth minimodem poppler-utils)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Instalando: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j2
}

case "${1:-run}" in
    run)
        install_missing "${packages[@]}"
        build
        exec ./build/src/tarvox "${@:2}"
        ;;
    test)
        install_missing "${packages[@]}" "${test_packages[@]}"
        build
        cd build && ctest --output-on-failure -j2
        ;;
    bench)
        install_missing "${packages[@]}"
        build
        cmake --build build --target bench
        ;;
    *)
        echo "Uso: $0 run|test|bench" >&2
        exit 2
        ;;
esac
