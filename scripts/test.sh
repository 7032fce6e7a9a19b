#!/usr/bin/env bash
# Builds everything (scripts/setup.sh) and checks it: every test through ctest, the game headless
# and as a screenshot (no display needed), and a short run of every benchmark. Exits non-zero when
# anything fails; the later checks still run so one report shows every failure.
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${PELLBROOK_BUILD_DIR:-$ROOT/build}"

if ! "$ROOT/scripts/setup.sh"; then
  echo "test: the build failed" >&2
  exit 1
fi

failures=()
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

echo "== tests"
if ! ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"; then
  failures+=("tests")
fi

echo "== headless game, 5 seconds"
if ! "$BUILD/pellbrook" --headless --seconds 5 --data-dir "$TMP/headless"; then
  failures+=("headless game")
fi

echo "== screenshot"
SHOT="$TMP/screenshot.png"
if ! env -u DISPLAY -u WAYLAND_DISPLAY "$BUILD/pellbrook" --screenshot "$SHOT" --seconds 2 --data-dir "$TMP/screenshot"; then
  failures+=("screenshot")
elif [ "$(head -c 8 "$SHOT" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
  echo "test: $SHOT is not a PNG" >&2
  failures+=("screenshot")
fi

echo "== benchmarks"
if [ -x "$BUILD/pellbrook_bench" ]; then
  if ! "$BUILD/pellbrook_bench" --benchmark_min_time=0.01; then
    failures+=("benchmarks")
  fi
elif compgen -G "$ROOT/bench/*.cpp" >/dev/null; then
  echo "test: bench/ has sources but $BUILD/pellbrook_bench was not built" >&2
  failures+=("benchmarks")
else
  echo "no benchmarks yet"
fi

echo "== save reader fuzz run, 60 seconds"
if ! "$ROOT/scripts/fuzz.sh" 60; then
  failures+=("fuzz run")
fi

if ((${#failures[@]} > 0)); then
  echo "test: FAILED: ${failures[*]}" >&2
  exit 1
fi
echo "test: all checks passed"
