#!/usr/bin/env bash
# Builds the game (scripts/setup.sh) and opens its window. Arguments go to the game, for example
#   scripts/play.sh --developer
#   scripts/play.sh --data-dir /tmp/zoo
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${PELLBROOK_BUILD_DIR:-$ROOT/build}"

"$ROOT/scripts/setup.sh"
exec "$BUILD/pellbrook" "$@"
