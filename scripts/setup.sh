#!/usr/bin/env bash
# Gets a machine ready and builds the game: installs the Debian packages the build needs (only
# when one is missing), then configures with CMake + Ninja and builds everything into build/.
# PELLBROOK_BUILD_DIR picks another build folder.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${PELLBROOK_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-dejavu-core fonts-noto-color-emoji
  tzdata
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  mono-mcs mono-runtime
  clang libclang-rt-14-dev
  xvfb
  fluidsynth fluid-soundfont-gm sox libsox-fmt-base  # the build renders the music and the effect clips
  locales-all  # number texts are tested under real locales (en_IN, de_DE)
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "setup: installing ${missing[*]}"
  SUDO=()
  if [ "$(id -u)" -ne 0 ]; then SUDO=(sudo); fi
  "${SUDO[@]}" apt-get update
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DPELLBROOK_WINDOW=ON -DPELLBROOK_TESTS=ON -DPELLBROOK_BENCH=ON
ninja -C "$BUILD"
