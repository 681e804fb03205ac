#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual pages render without a warning and say what they must; the bash
# completion offers ovik-tool's commands, options and files.
# Usage: tests/packaging.sh SOURCE_DIR (exit 77: skipped, man is missing)
set -euo pipefail
source_dir=$(cd "$1" && pwd)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if command -v man >/dev/null 2>&1; then
  for page in ovik ovik-tool; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$source_dir/docs/man/$page.1" 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || fail "$page.1 warns: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$source_dir/docs/man/$page.1" 2>/dev/null)
    for heading in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" FILES "SEE ALSO"; do
      grep -q "^$heading" <<<"$text" || fail "$page.1 has no $heading"
    done
  done
  tool=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$source_dir/docs/man/ovik-tool.1" 2>/dev/null)
  for command in check info export import render new thumbnail diff merge git-setup replace set stats; do
    grep -qE "^ +$command( |$)" <<<"$tool" || fail "ovik-tool.1 does not describe $command"
  done
  for option in --level --all --sheet --scale --sample --cells --json --output --find --with --levels --start-speed --letters --chart --size --csv; do
    grep -q -- "$option" <<<"$tool" || fail "ovik-tool.1 does not name $option"
  done
  echo "manual pages: rendered"
else
  echo "manual pages: man is not installed, not checked"
fi

completion=$source_dir/src/tool/ovik-tool.bash
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/a.zdv" "$work/b.zdv" "$work/c.json" "$work/d.png" "$work/e.txt"
complete_words() { # the words typed so far, the last one being completed
  (cd "$work" && bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _ovik_tool; printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$completion" "$@")
}
expect() { # expected (space-separated, sorted), then the words
  local want=$1; shift
  local got
  got=$(complete_words "$@" | tr '\n' ' ' | sed 's/ $//')
  [ "$got" = "$want" ] || fail "completing '$*': expected '$want', got '$got'"
}
expect "check" ovik-tool ch
expect "diff" ovik-tool di
expect "git-setup" ovik-tool gi
expect "merge" ovik-tool me
expect "--cells" ovik-tool diff --c
expect "--json" ovik-tool diff --j
expect "--level" ovik-tool info --l
expect "--sample" ovik-tool new --s
expect "a.zdv b.zdv" ovik-tool check ""
expect "c.json" ovik-tool import ""
expect "c.json" ovik-tool export a.zdv -o ""
expect "d.png" ovik-tool render a.zdv --level 1 -o ""
expect "" ovik-tool render a.zdv --level ""
expect "replace" ovik-tool rep
expect "--with" ovik-tool replace a.zdv --w
expect "P1\\ source" ovik-tool replace a.zdv --find P
expect "Breakable Breakable:keep Breakable:random" ovik-tool replace a.zdv --with Br
expect "a.zdv b.zdv" ovik-tool set ""
expect "--start-speed" ovik-tool set a.zdv --st
expect "bonus" ovik-tool set a.zdv --type b
expect "" ovik-tool set a.zdv --levels ""
all=$(complete_words ovik-tool "" | tr '\n' ' ')
expect "stats" ovik-tool st
expect "--csv" ovik-tool stats --c
expect "--chart" ovik-tool render a.zdv --ch
expect "breakable" ovik-tool render a.zdv --chart bre
expect "a.zdv b.zdv" ovik-tool stats ""
all=$(complete_words ovik-tool "" | tr '\n' ' ')
for command in check info export import render new thumbnail diff merge git-setup replace set stats; do
  grep -qw -- "$command" <<<"$all" || fail "no completion for the command $command"
done
echo "completion: offers the commands, options and files"

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
