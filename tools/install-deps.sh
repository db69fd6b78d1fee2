#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config python3
  nlohmann-json3-dev libsimdjson-dev libpugixml-dev libssl-dev zlib1g-dev libcurl4-openssl-dev
  libcpp-httplib-dev libsqlite3-dev librecast-dev libbox2d-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  fonts-dejavu-core fonts-nanum xvfb libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-dev
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
