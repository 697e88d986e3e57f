#!/usr/bin/env bash
# Vantoli set-up: installs what is missing, builds, and either starts the program or runs every test.
#   bash tools/setup.sh run    build in Release and start Vantoli
#   bash tools/setup.sh test   build and run all tests, then again with AddressSanitizer/UBSan
set -euo pipefail

cd "$(dirname "$0")/.."
mode="${1:-}"
jobs="$(nproc 2>/dev/null || echo 2)"

packages=(build-essential cmake ninja-build qt6-base-dev qt6-image-formats-plugins qt6-svg-dev libqt6svg6
          qt6-l10n-tools qt6-tools-dev libgl-dev fonts-liberation2)
if [ "$mode" = test ]; then
    packages+=(clang libclang-rt-14-dev xvfb xauth imagemagick python3)
fi

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

configure_build() { # dir, extra cmake args...
    local dir="$1"
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
}

case "$mode" in
run)
    install_missing
    configure_build build/release -DCMAKE_BUILD_TYPE=Release -DVANTOLI_BUILD_TESTS=OFF -DVANTOLI_BUILD_BENCH=OFF
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        echo "Vantoli is built (build/release/vantoli), but this machine has no display to show its window." >&2
        echo "Run it from a desktop session, or under a virtual display: xvfb-run build/release/vantoli" >&2
        exit 1
    fi
    exec build/release/vantoli
    ;;
test)
    install_missing
    configure_build build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
    (cd build/test && ctest --output-on-failure --parallel "$jobs")
    configure_build build/asan -DCMAKE_BUILD_TYPE=Debug -DVANTOLI_SANITIZE=ON -DVANTOLI_BUILD_BENCH=OFF
    (cd build/asan && ctest --output-on-failure --parallel "$jobs")
    if [ -f fuzz/run-seeds.sh ]; then
        bash fuzz/run-seeds.sh
    fi
    ;;
*)
    echo "usage: bash tools/setup.sh run|test" >&2
    exit 2
    ;;
esac
