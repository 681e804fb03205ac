#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reads the editor's accessibility tree as a screen reader does: the editor
# runs under Xvfb with a session bus and the desktop's accessibility bus, and
# scripts/a11y-read.py walks the tree through pyatspi and checks the window,
# the tabs, every control's name, the grid as a 30 x 30 table against the
# opened sample's cells, and the focused cell following a key.
# Usage: scripts/a11y-check.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)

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
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# A home of its own: no recovery copies or settings of the user's.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
"$build/src/tool/ovik-tool" new --sample -o "$work/sample.zdv"
"$build/src/tool/ovik-tool" export "$work/sample.zdv" -o "$work/sample.json"

export OVIK=$build/src/app/ovik SAMPLE=$work/sample.zdv SAMPLE_JSON=$work/sample.json
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  trap "kill \$ovik \$launcher 2>/dev/null || true" EXIT
  sleep 1
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$OVIK" "$SAMPLE" &
  ovik=$!
  /usr/bin/python3 "'"$here"'/a11y-read.py" "$SAMPLE_JSON"
'
