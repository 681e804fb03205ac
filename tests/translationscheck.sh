#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/check-translations.sh passes on the sources as they are, and fails
# on a copy where a new text for translation came without refreshing the
# catalogs, and on one where an entry is left unfinished.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  cp -r "$source_dir/src" "$source_dir/scripts" "$source_dir/translations" "$work/tree/"
}
fail() { echo "FAIL: $*" >&2; exit 1; }

copy
"$work/tree/scripts/check-translations.sh" >/dev/null || fail "the sources as they are do not pass"

copy
cat >>"$work/tree/src/editor/historypanel.cpp" <<'CPP'
static QString newlyAddedText() { return QCoreApplication::translate("TNew", "A text nobody translated"); }
CPP
if "$work/tree/scripts/check-translations.sh" 2>"$work/err" >/dev/null; then
  fail "a new text without a catalog entry passed"
fi
grep -q "A text nobody translated" "$work/err" || fail "the report does not name the new text: $(cat "$work/err")"

copy
first=$(ls "$work/tree/translations"/ovik_*.ts | head -1)
# Leave the first finished entry unfinished.
python3 - "$first" <<'PY'
import sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
at = text.find("<translation>")
if at < 0:
    at = text.find("<translation>", 0)
assert at >= 0, "no finished entry"
open(path, "w", encoding="utf-8").write(text[:at] + '<translation type="unfinished">' + text[at + len("<translation>"):])
PY
if "$work/tree/scripts/check-translations.sh" 2>"$work/err" >/dev/null; then
  fail "an unfinished entry passed"
fi
grep -q "unfinished" "$work/err" || fail "the report does not say unfinished"
echo "translations check: passes as is, fails on a new text and on an unfinished entry"
