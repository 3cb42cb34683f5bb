#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Sourced by scripts/test and scripts/play.
ROVANEL_PACKAGES=(
  g++ cmake make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev
  libpugixml-dev libcairo2-dev libstb-dev
  fonts-dejavu-core
)
# The fuzz stage alone: clang and its runtime libraries, libFuzzer among them.
ROVANEL_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

rovanel_install_deps() {
  local missing=()
  local p
  for p in "${ROVANEL_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
