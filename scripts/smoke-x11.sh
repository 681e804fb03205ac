#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real editor under Xvfb with the normal X11 platform, waits for its
# window, takes a screenshot and ends it. Catches missing platform libraries
# that offscreen tests never load. Usage: scripts/smoke-x11.sh BUILD_DIR [OUT.png]
set -euo pipefail
build=${1:-build}
shot=${2:-$build/ovik-x11.png}
display=:$(( 90 + RANDOM % 9 ))

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$ovik" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "${config:-}"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# A settings folder of its own: the window as first made, not as the user left it.
config=$(mktemp -d)
XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=xcb "$build/src/app/ovik" &
ovik=$!
found=
for _ in $(seq 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q 'Zindra Adventure Level Editor'; then found=1; break; fi
  kill -0 "$ovik" 2>/dev/null || { echo "smoke: ovik ended before its window appeared"; exit 1; }
  sleep 0.1
done
[ -n "$found" ] || { echo "smoke: no editor window within 10 seconds"; exit 1; }
sleep 1
QT_QPA_PLATFORM=xcb "$build/tests/xscreenshot" "$shot"
echo "smoke: editor window shown on a real X server; screenshot in $shot"
