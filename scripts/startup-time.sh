#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How long the editor's window takes to appear on a real X server (Xvfb),
# against a bare Qt Widgets main window with one label, started alternately
# in one run. Prints both medians and their ratio.
# Usage: scripts/startup-time.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
home=$(mktemp -d)  # a fresh user: no recovery copies, no settings
# Xvfb picks a free display and says which: a fixed or random one can still
# be held by the server of a run that is ending.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$home/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$home/display") QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -m 700 "$home/runtime"  # else each start warns on stderr, which is timed too
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime

measure() {  # prints milliseconds from start to first paint
  local start end
  start=$(date +%s%N)
  end=$(OVIK_STARTUP_PROBE=1 "$@")
  echo $(( (end - start) / 1000 ))
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

bare=() ovik=()
"$build/tests/bare_window" >/dev/null; OVIK_STARTUP_PROBE=1 "$build/src/app/ovik" >/dev/null  # warm the caches
for _ in $(seq "$runs"); do
  bare+=("$(measure "$build/tests/bare_window")")
  ovik+=("$(measure "$build/src/app/ovik")")
done
b=$(printf '%s\n' "${bare[@]}" | median)
o=$(printf '%s\n' "${ovik[@]}" | median)
awk -v b="$b" -v o="$o" 'BEGIN { printf "bare window: %.1f ms (median)\novik: %.1f ms (median)\nratio: %.2f\n", b/1000, o/1000, o/b }'
