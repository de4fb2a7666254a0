#!/usr/bin/env bash
# Installs what is missing (Debian packages), builds Tarvox and then runs it or its tests.
#   ./build.sh run     build and start Tarvox
#   ./build.sh test    build and run the whole test suite
#   ./build.sh bench   build and run the benchmarks
#   ./build.sh install [PREFIX]
#                      build and install (PREFIX: /usr/local as root, else ~/.local)
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-multimedia-dev qt6-translations-l10n
    libfftw3-dev libliquid-dev libgl-dev fonts-dejavu-core
    hamradio-files xdg-utils libhamlib-dev
)
test_packages=(xvfb xauth minimodem desktop-file-utils appstream-util shared-mime-info poppler-utils libhamlib-utils)
# Node.js and npm are wanted as commands, not as Debian packages: a machine whose Node.js
# comes from elsewhere already has its own npm, and Debian's npm package conflicts with it.
node_packages() {
    command -v node >/dev/null && command -v npm >/dev/null || echo nodejs npm
}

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
        install_missing "${packages[@]}" "${test_packages[@]}" $(node_packages)
        build
        cd build && ctest --output-on-failure -j2
        ;;
    bench)
        install_missing "${packages[@]}"
        build
        cmake --build build --target bench
        ;;
    install)
        install_missing "${packages[@]}"
        build
        prefix="${2:-}"
        if [ -z "$prefix" ]; then
            if [ "$(id -u)" -eq 0 ]; then prefix=/usr/local; else prefix="$HOME/.local"; fi
        fi
        cmake --install build --prefix "$prefix"
        # The desktop sees the new entry, file type and icon without logging out.
        if command -v update-mime-database >/dev/null; then update-mime-database "$prefix/share/mime"; fi
        if command -v update-desktop-database >/dev/null; then
            update-desktop-database -q "$prefix/share/applications" || true
        fi
        if command -v gtk-update-icon-cache >/dev/null; then
            gtk-update-icon-cache -q -t "$prefix/share/icons/hicolor" || true
        fi
        ;;
    *)
        echo "Uso: $0 run|test|bench|install [PREFIJO]" >&2
        exit 2
        ;;
esac
