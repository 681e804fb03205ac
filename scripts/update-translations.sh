#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Refreshes translations/ovik_*.ts from the sources with lupdate: new texts
# come in unfinished, texts gone from the sources go. ovik-tool's folder is
# left out: it speaks English to scripts and git.
#   scripts/update-translations.sh [TS_FOLDER]   (default: translations)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-translations}
lupdate=$(command -v lupdate6 || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
shopt -s nullglob
files=("$folder"/ovik_*.ts)
[ ${#files[@]} -gt 0 ] || { echo "no .ts files in $folder" >&2; exit 1; }
# No line numbers: a moved line must not change the catalogs.
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h \
  src/model src/render src/widgets src/document src/editor src/app -ts "${files[@]}"
