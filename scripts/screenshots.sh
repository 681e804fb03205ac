#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the five tabs of the real window with the sample adventure open
# (offscreen, no display needed) into docs/, as the README shows them.
# Usage: scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target ovik_screenshots ovik-tool >/dev/null
mkdir -p docs
QT_QPA_PLATFORM=offscreen "$build/tests/ovik_screenshots" "$build/src/app/Adventures/Sample.zdv" docs 2>/dev/null
ls docs/tab-*.png
