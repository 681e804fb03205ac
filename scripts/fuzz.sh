#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang and runs each for a bounded time,
# starting from the seed corpus (copied, so the repository stays as it is).
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [BUILD_DIR]
set -euo pipefail
seconds=${1:-60}
build=${2:-build-fuzz}
targets=(fuzz_load fuzz_checks fuzz_render fuzz_json fuzz_window)
CC=clang CXX=clang++ cmake -S . -B "$build" -DOVIK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
for target in "${targets[@]}"; do
  corpus="$build/corpus-$target"
  mkdir -p "$corpus"
  cp -n fuzz/corpus/* "$corpus"/
  echo "fuzz: $target for $seconds s"
  # Leaks are checked; the font library's one-time allocations are not ours.
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp" QT_QPA_PLATFORM=offscreen \
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="$build/$target-" -print_final_stats=1 "$corpus" 2>&1 | tee "$build/$target.log" \
    | grep -E 'DONE|ERROR|SUMMARY|stat::number_of_executed_units|stat::peak_rss_mb' || true
  if ls "$build/$target"-crash-* "$build/$target"-timeout-* "$build/$target"-oom-* "$build/$target"-leak-* >/dev/null 2>&1; then
    echo "fuzz: $target found a failing input"; exit 1
  fi
done
echo "fuzz: no findings"
