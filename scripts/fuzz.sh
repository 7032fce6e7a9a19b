#!/usr/bin/env bash
# Fuzzes the save reader for a while (default 60 s) with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, starting from valid save files written by our writer. Fails on any
# crash, leak or sanitizer report.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="$root/build-fuzz"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELLBROOK_FUZZ=ON -DPELLBROOK_WINDOW=OFF -DPELLBROOK_TESTS=OFF -DPELLBROOK_BENCH=OFF >/dev/null
ninja -C "$build" pellbrook_save_fuzz pellbrook_save_seeds
seeds="$build/fuzz-seeds"
corpus="$build/fuzz-corpus"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus"
"$build/pellbrook_save_seeds" "$seeds"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd "$build"
# New inputs go to the corpus folder; the seeds stay as written.
./pellbrook_save_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 "$corpus" "$seeds"
