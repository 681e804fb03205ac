#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when the sources and translations/*.ts disagree: a text added,
# changed or removed in the sources without refreshing the catalogs
# (scripts/update-translations.sh), or any entry left unfinished.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/ovik_*.ts "$work"/
./scripts/update-translations.sh "$work"
status=0
for file in translations/ovik_*.ts; do
  name=$(basename "$file")
  if ! diff -u "$file" "$work/$name" >"$work/$name.diff"; then
    echo "$file does not match the sources; run scripts/update-translations.sh and translate:" >&2
    grep '^[-+] *<source>' "$work/$name.diff" | head -20 >&2 || true
    status=1
  fi
  unfinished=$(grep -c 'type="unfinished"' "$work/$name" || true)
  if [ "$unfinished" != 0 ]; then
    echo "$file: $unfinished unfinished entries" >&2
    status=1
  fi
done
[ $status = 0 ] && echo "translations match the sources, none unfinished"
exit $status
