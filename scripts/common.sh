#!/usr/bin/env bash
# Shared by scripts/play, scripts/test and scripts/bench: installs the Debian packages the
# build needs when they are missing, then configures and builds one build tree.
set -euo pipefail

ZENARCH_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

ZENARCH_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libfmt-dev libcli11-dev libasio-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  fonts-dejavu-core fontconfig xdg-utils
  clang libclang-rt-dev clang-format clang-tidy python3
)

missing_packages() {
  local pkg
  for pkg in "${ZENARCH_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || echo "$pkg"
  done
}

install_packages() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  echo "zenarch: installing missing packages:" $missing
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "zenarch: these packages are missing and I am not root and have no sudo:" >&2
      echo "  apt-get install" $missing >&2
      exit 1
    fi
  fi
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "zenarch: no apt-get here; install the equivalents of:" $missing >&2
    exit 1
  fi
  "${sudo[@]}" apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq $missing
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
  local dir="$1"; shift
  local generator=()
  command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$ZENARCH_ROOT" -B "$dir" "${generator[@]}" "$@"
  fi
  # ZENARCH_JOBS caps the compile jobs when several builds share one machine;
  # ZENARCH_TARGETS (space-separated) builds only those targets.
  local targets=()
  # shellcheck disable=SC2206
  [ -n "${ZENARCH_TARGETS:-}" ] && targets=(--target ${ZENARCH_TARGETS})
  cmake --build "$dir" --parallel "${ZENARCH_JOBS:-$(nproc)}" "${targets[@]}"
}
