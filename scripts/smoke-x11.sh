#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real editor under Xvfb with the normal X11 platform, waits for its
# window, takes a screenshot and ends it. Catches missing platform libraries
# that offscreen tests never load. Usage: scripts/smoke-x11.sh BUILD_DIR [OUT.png]
set -euo pipefail
build=${1:-build}
shot=${2:-$build/ovik-x11.png}

# Xvfb picks a free display and says which once it listens: a random one
# can be held by a server that is ending, and a busy machine can take
# seconds to start one.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 300); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "$(basename "$0"): Xvfb did not start within 30 seconds" >&2; kill "$xvfb" 2>/dev/null; exit 1; }
display=:$(cat "$displayfile")
rm -f "$displayfile"
trap 'kill "$ovik" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "${config:-}"' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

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
