#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing Lacunex needs and that
# are not there yet. Usage: setup-deps.sh run|test
set -euo pipefail

run_packages=(g++ cmake make ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-charts-dev
              qt6-qpa-plugins qt6-translations-l10n qt6-tools-dev qt6-l10n-tools libgl-dev
              libgif-dev)
test_packages=("${run_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev libcgal-dev
               clang libclang-rt-14-dev clang-format xvfb xauth xdotool imagemagick
               desktop-file-utils appstream dpkg-dev file fakeroot man-db bsdextrautils
               python3-xlib x11-utils at-spi2-core python3-pyatspi dbus poppler-utils
               orca openbox)

case "${1:-test}" in
    run) wanted=("${run_packages[@]}") ;;
    test) wanted=("${test_packages[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
