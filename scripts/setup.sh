#!/usr/bin/env bash
# Installs what VORNET needs from Debian's packages (only what is missing) and builds it into
# build/. Safe to run again: it installs nothing twice and rebuilds only what changed. Arguments
# go to CMake when it configures build/ (scripts/test.sh passes -DVORNET_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."

# g++ brings the sanitizer runtimes (libasan, libubsan) that scripts/test.sh's build-asan links.
packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev libegl-dev libxkbcommon-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core
    mariadb-server mariadb-client
    qt6-qpa-plugins libxcb-cursor0
    xvfb xauth xdotool x11-utils openbox
    libxcb-damage0-dev libxcb-xtest0-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    if ! "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
        "${as_root[@]}" apt-get update -q
        "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build --parallel
