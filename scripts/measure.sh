#!/usr/bin/env bash
# Measures on this machine what the window, the saves and the headless mode cost, next to the goals:
#   - CPU use of the game window (every thread) over 20 s of an idle zoo (all 40 species, the zoo
#     open), under Xvfb with SDL's software renderer and the dummy audio driver;
#   - the frame thread's cost of an auto-save (the AutoSave benchmark; its slowest call too);
#   - CPU and wall time of one hour of headless play on that zoo;
#   - the time from launch to the window's first presented frame (median of three launches);
#   - the save record's writing and reading against a real .NET formatter under mono (the
#     SaveRecord benchmark; the stretch goal is 20 times faster).
# The zoo is grown and saved by the game itself (pellbrook_open_zoo_save).
#
#   scripts/measure.sh [--before REV]
#
# It builds the working tree in Release into build-measure/ (MEASURE_BUILD_DIR picks another).
# With --before REV it also builds REV, taken with git archive into build-measure-<commit>/ (kept
# for the next run), measures it the same way and prints each figure as after/before. A revision
# older than the game's first-frame report or the AutoSave benchmark gets them added for the run.
# Xvfb runs on display :113 (MEASURE_DISPLAY picks another). Takes a few minutes; not part of CI.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
AFTER_BUILD="${MEASURE_BUILD_DIR:-$ROOT/build-measure}"
DISPLAY_NUMBER="${MEASURE_DISPLAY:-113}"
IDLE_SECONDS=20
SETTLE_SECONDS=3  # after the first frame: the loaded zoo's start-up panels and slides have ended
AUTOSAVE_FILTER='^BM_AutoSave'
RECORD_FILTER='^BM_(SaveRecord|MonoFormatter)(Write|Read)'

usage() {
  echo "usage: scripts/measure.sh [--before REV]" >&2
  exit 2
}

BEFORE_REV=""
while (($# > 0)); do
  case "$1" in
    --before) (($# >= 2)) || usage; BEFORE_REV="$2"; shift 2 ;;
    *) usage ;;
  esac
done

for tool in cmake ninja Xvfb git; do
  command -v "$tool" >/dev/null || { echo "measure: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

# The saves measured go to the build folder's disk, as the game's go to the player's (never a
# memory-backed /tmp, where a sync costs nothing).
mkdir -p "$AFTER_BUILD"
WORK="$(mktemp -d "$AFTER_BUILD/measure-work-XXXXXX")"
XVFB_PID=""
PAUSE_PID=""
GAME_PIDS=()
cleanup() {
  if [ -n "$PAUSE_PID" ]; then kill "$PAUSE_PID" 2>/dev/null || true; fi
  for pid in "${GAME_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# ---- building ---------------------------------------------------------------------------------

# build SOURCE BUILD: a Release build of the game, its benchmarks and the zoo tool (no tests).
build() {
  local src="$1" out="$2"
  echo "measure: building $src into $out" >&2
  mkdir -p "$out"
  if ! { cmake -S "$src" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLBROOK_WINDOW=ON \
           -DPELLBROOK_TESTS=OFF -DPELLBROOK_BENCH=ON && ninja -C "$out" -j4; } >"$out/measure-build.log" 2>&1; then
    tail -30 "$out/measure-build.log" >&2
    echo "measure: the build of $src failed (log: $out/measure-build.log)" >&2
    exit 1
  fi
}

# The sources of a revision, with the measuring aids it lacks taken from the working tree: the
# window's first-frame report (the commit that brought it, when it applies) and the AutoSave
# benchmark. Prints the folder; notes what was added in $1/added.txt.
revision_sources() {
  local dir="$1" commit="$2" src="$1/src"
  if [ ! -f "$dir/extracted" ]; then
    rm -rf "$src"
    mkdir -p "$src"
    git -C "$ROOT" archive "$commit" | tar -x -C "$src"
    : >"$dir/added.txt"
    if ! grep -q -- '--report-first-frame' "$src/src/app/RunOptions.cpp"; then
      local report
      report="$(git -C "$ROOT" log -S'--report-first-frame' --format=%H --reverse HEAD -- src/app/RunOptions.cpp | head -1)"
      if [ -n "$report" ] && git -C "$ROOT" show --format= "$report" -- src/app src/platform/sdl |
           patch -p1 -d "$src" --dry-run -s >/dev/null 2>&1; then
        git -C "$ROOT" show --format= "$report" -- src/app src/platform/sdl | patch -p1 -d "$src" -s
        echo "the first-frame report of ${report:0:10}" >>"$dir/added.txt"
      fi
    fi
    if [ ! -f "$src/bench/AutoSaveBench.cpp" ]; then
      echo "the AutoSave benchmark of the working tree" >>"$dir/added.txt"
      local aids=(bench/AutoSaveBench.cpp)
      [ -f "$src/tests/support/OpenZooSetup.h" ] || aids+=(tests/support/OpenZooSetup.h)
      printf '%s\n' "${aids[@]}" >"$dir/aids.txt"
    fi
    touch "$dir/extracted"
  fi
  # The benchmark as the working tree has it now (copied only when it changed: the build stays
  # incremental).
  if [ -f "$dir/aids.txt" ]; then
    while read -r aid; do
      cmp -s "$ROOT/$aid" "$src/$aid" || cp "$ROOT/$aid" "$src/$aid"
    done <"$dir/aids.txt"
  fi
  echo "$src"
}

# ---- the display ------------------------------------------------------------------------------

start_xvfb() {
  if [ -e "/tmp/.X${DISPLAY_NUMBER}-lock" ] || [ -e "/tmp/.X11-unix/X${DISPLAY_NUMBER}" ]; then
    echo "measure: display :$DISPLAY_NUMBER is in use (MEASURE_DISPLAY picks another)" >&2
    exit 1
  fi
  Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${DISPLAY_NUMBER}" ] && return 0
    kill -0 "$XVFB_PID" 2>/dev/null || break
    pause 0.1
  done
  cat "$WORK/xvfb.log" >&2
  echo "measure: Xvfb did not start on :$DISPLAY_NUMBER" >&2
  exit 1
}

# Sleeps in the background: a signal reaches the script's trap at once, not after the sleep.
pause() {
  sleep "$1" &
  PAUSE_PID=$!
  wait "$PAUSE_PID"
}

# CPU ticks (user + system, every thread) a process has used so far.
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# window BIN DATA SECONDS LOG: starts the game window on the display in the background; sets GAME_PID.
window() {
  cp -r "$WORK/zoo" "$2"
  # The software renderer presents straight to the X server: no texture framebuffer through
  # Mesa's own software GL (its threads would be measured as the window's).
  SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy DISPLAY=":$DISPLAY_NUMBER" \
    "$1" --data-dir "$2" --seconds "$3" --report-first-frame >/dev/null 2>"$4" &
  GAME_PID=$!
  GAME_PIDS+=("$GAME_PID")
}

# The milliseconds the game reported from launch to its first frame (empty: not reported yet).
first_frame_ms() { sed -n 's/.*first frame presented \([0-9]*\) ms after launch.*/\1/p' "$1" | head -1; }

# ---- the figures ------------------------------------------------------------------------------

# measure BUILD NAME: writes NAME's figures as "key value" lines into $WORK/NAME.figures.
measure() {
  local build="$1" name="$2" dir="$WORK/$2"
  local out="$WORK/$2.figures"
  mkdir -p "$dir"
  : >"$out"
  local tck
  tck="$(getconf CLK_TCK)"

  echo "measure: $name: the idle window, ${IDLE_SECONDS} s" >&2
  window "$build/pellbrook" "$dir/idle" $((IDLE_SECONDS + SETTLE_SECONDS + 8)) "$dir/idle.log"
  local waited=0
  while [ -z "$(first_frame_ms "$dir/idle.log")" ]; do
    kill -0 "$GAME_PID" 2>/dev/null || { cat "$dir/idle.log" >&2; echo "measure: the window ended early" >&2; exit 1; }
    ((waited++ < 100)) || { echo "measure: the window showed no frame in 10 s" >&2; exit 1; }
    pause 0.1
  done
  pause "$SETTLE_SECONDS"
  local game0 xvfb0 game1 xvfb1
  game0="$(cpu_ticks "$GAME_PID")"
  xvfb0="$(cpu_ticks "$XVFB_PID")"
  pause "$IDLE_SECONDS"
  game1="$(cpu_ticks "$GAME_PID")"
  xvfb1="$(cpu_ticks "$XVFB_PID")"
  wait "$GAME_PID" || { echo "measure: the idle window failed" >&2; exit 1; }
  awk -v g=$((game1 - game0)) -v x=$((xvfb1 - xvfb0)) -v t="$tck" -v s="$IDLE_SECONDS" \
    'BEGIN { printf "window_cpu %.1f\nxvfb_cpu %.1f\n", 100 * g / t / s, 100 * x / t / s }' >>"$out"

  echo "measure: $name: launch to the first frame, three launches" >&2
  local launches=()
  for k in 1 2 3; do
    window "$build/pellbrook" "$dir/launch$k" 1 "$dir/launch$k.log"
    wait "$GAME_PID" || { echo "measure: a launch failed" >&2; exit 1; }
    launches+=("$(first_frame_ms "$dir/launch$k.log")")
  done
  if [ -n "${launches[0]}" ] && [ -n "${launches[1]}" ] && [ -n "${launches[2]}" ]; then
    echo "first_frame_ms $(printf '%s\n' "${launches[@]}" | sort -n | sed -n 2p)" >>"$out"
  fi

  echo "measure: $name: the auto-save benchmark" >&2
  mkdir -p "$dir/bench-tmp"
  if TMPDIR="$dir/bench-tmp" "$build/pellbrook_bench" --benchmark_filter="$AUTOSAVE_FILTER" \
       --benchmark_min_time=1 --benchmark_format=json >"$dir/autosave.json" 2>"$dir/autosave.log"; then
    awk -F'[:,]' '
      /"time_unit"/ { gsub(/[" ]/, "", $2); unit = $2 }
      /"real_time"/ { real = $2 + 0 }
      /"worst_ms"/  { worst = $2 + 0; has_worst = 1 }
      END {
        if (unit == "") exit
        scale = (unit == "ns") ? 1e-6 : (unit == "us") ? 1e-3 : (unit == "s") ? 1e3 : 1
        printf "autosave_ms %.3f\n", real * scale
        if (has_worst) printf "autosave_worst_ms %.3f\n", worst
      }' "$dir/autosave.json" >>"$out"
  fi

  echo "measure: $name: the save record against the .NET formatter" >&2
  if "$build/pellbrook_bench" --benchmark_filter="$RECORD_FILTER" --benchmark_format=json \
       >"$dir/record.json" 2>"$dir/record.log"; then
    # Ours: the medians of the repetitions; mono's: the medians it timed itself (manual times).
    awk -F'[:,]' '
      /"name"/        { name = $0; sub(/^[^:]*: *"/, "", name); sub(/".*$/, "", name) }
      /"error_occurred"/ { bad[name] = 1 }
      /"real_time"/   { real = $2 + 0 }
      /"time_unit"/   {
        gsub(/[" ]/, "", $2)
        scale = ($2 == "ns") ? 1e-3 : ($2 == "ms") ? 1e3 : ($2 == "s") ? 1e6 : 1
        if (!(name in bad)) us[name] = real * scale
      }
      END {
        w = us["BM_SaveRecordWrite/repeats:9_median"]; r = us["BM_SaveRecordRead/repeats:9_median"]
        mw = us["BM_MonoFormatterWrite/iterations:1/manual_time"]; mr = us["BM_MonoFormatterRead/iterations:1/manual_time"]
        if (w > 0) printf "record_write_us %.1f\n", w
        if (r > 0) printf "record_read_us %.1f\n", r
        if (w > 0 && mw > 0) printf "record_write_x %.1f\n", mw / w
        if (r > 0 && mr > 0) printf "record_read_x %.1f\n", mr / r
      }' "$dir/record.json" >>"$out"
  fi

  echo "measure: $name: one hour of headless play" >&2
  cp -r "$WORK/zoo" "$dir/hour"
  local times
  times="$( { TIMEFORMAT='%R %U %S'; time "$build/pellbrook" --headless --seconds 3600 --data-dir "$dir/hour" \
              >/dev/null 2>&1; } 2>&1 )"
  read -r wall user system <<<"$times"
  awk -v w="$wall" -v u="$user" -v s="$system" \
    'BEGIN { printf "hour_wall %.2f\nhour_cpu %.2f\nhour_ratio %.2f\n", w, u + s, w / (u + s) }' >>"$out"
}

# ---- the report -------------------------------------------------------------------------------

figure() { awk -v k="$2" '$1 == k { print $2 }' "$WORK/$1.figures"; }

# row LABEL KEY UNIT GOAL: one line of the table; GOAL is "<= N", ">= N" or empty.
row() {
  local label="$1" key="$2" unit="$3" goal="$4"
  local after before=""
  after="$(figure after "$key")"
  if [ -n "$BEFORE_REV" ]; then before="$(figure before "$key")"; fi
  awk -v label="$label" -v a="$after" -v b="$before" -v unit="$unit" -v goal="$goal" -v compare="$BEFORE_REV" '
    function shown(v) { return v == "" ? "n/a" : v " " unit }
    BEGIN {
      verdict = ""
      if (goal != "" && a != "") {
        split(goal, g, " ")
        met = (g[1] == ">=") ? (a + 0 >= g[2] + 0) : (a + 0 <= g[2] + 0)
        verdict = met ? "meets" : "MISSES"
      }
      line = sprintf("%-46s %12s   %-12s %-7s", label, shown(a), goal == "" ? "" : goal " " unit, verdict)
      if (compare != "") {
        ratio = (a != "" && b != "" && b + 0 > 0) ? sprintf("%.2f", a / b) : "n/a"
        line = line sprintf(" %12s %8s", shown(b), ratio)
      }
      print line
    }'
}

report() {
  echo
  echo "Pellbrook on $(hostname), $(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "after:  the working tree at $(git -C "$ROOT" rev-parse --short HEAD)$(git -C "$ROOT" diff --quiet HEAD || echo ' (with changes)')"
  if [ -n "$BEFORE_REV" ]; then
    echo "before: $BEFORE_REV ($(git -C "$ROOT" rev-parse --short "$BEFORE_COMMIT"))"
    while read -r line; do echo "        with $line added for the measurement"; done <"$BEFORE_DIR/added.txt"
  fi
  echo
  local header
  header="$(printf '%-46s %12s   %-12s %-7s' figure after goal '')"
  if [ -n "$BEFORE_REV" ]; then header+="$(printf ' %12s %8s' before after/before)"; fi
  echo "$header"
  row "window CPU, idle 40-species zoo (% of a core)" window_cpu "%" "<= 15"
  row "  the Xvfb server meanwhile" xvfb_cpu "%" ""
  row "auto-save on the frame thread (mean)" autosave_ms "ms" "<= 1"
  row "  the slowest single save" autosave_worst_ms "ms" ""
  row "one hour headless: wall time" hour_wall "s" ""
  row "one hour headless: CPU time" hour_cpu "s" ""
  row "one hour headless: wall / CPU" hour_ratio "x" "<= 1.5"
  row "launch to the first frame (median of 3)" first_frame_ms "ms" "<= 300"
  row "save record: written in (median)" record_write_us "us" ""
  row "  times faster than the .NET formatter" record_write_x "x" ">= 20"
  row "save record: read in (median)" record_read_us "us" ""
  row "  times faster than the .NET formatter" record_read_x "x" ">= 20"
}

build "$ROOT" "$AFTER_BUILD"
if [ -n "$BEFORE_REV" ]; then
  BEFORE_COMMIT="$(git -C "$ROOT" rev-parse --verify "$BEFORE_REV^{commit}")"
  BEFORE_DIR="$ROOT/build-measure-${BEFORE_COMMIT:0:12}"
  build "$(revision_sources "$BEFORE_DIR" "$BEFORE_COMMIT")" "$BEFORE_DIR/build"
fi

"$AFTER_BUILD/pellbrook_open_zoo_save" "$WORK/zoo" >/dev/null
start_xvfb
if [ -n "$BEFORE_REV" ]; then measure "$BEFORE_DIR/build" before; fi
measure "$AFTER_BUILD" after
report
