#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package, installs it, checks what a desktop gets from it
# (the MIME type of .zdv files, the thumbnailer, the program itself), then
# removes it again. Usage: scripts/check-package.sh BUILD_DIR (run as root).
set -euo pipefail
build=${1:-build}
(cd "$build" && rm -f ovik_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/ovik_*.deb)
echo "package: $deb"
dpkg-deb -f "$deb" Depends

# Debian's own checker: no error and no warning (the information tags it
# prints are left as they are).
echo "== lintian"
lintian --fail-on error,warning --display-info "$deb"
echo "lintian: no error, no warning"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "./$deb" >/dev/null
trap 'apt-get remove -y -qq ovik >/dev/null 2>&1 || true' EXIT

sample=/usr/share/ovik/Adventures/Sample.zdv
test -f "$sample"
desktop-file-validate /usr/share/applications/ovik.desktop
type=$(xdg-mime query filetype "$sample")
echo "xdg-mime query filetype: $type"
[ "$type" = "application/x-ovik-adventure" ]

# The thumbnailer's own command line, as a file manager runs it.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/thumbnailers/ovik.thumbnailer)
out=$(mktemp -d)/thumb.png
command=${exec_line//%i/$sample}
command=${command//%o/$out}
command=${command//%s/128}
env -u DISPLAY -u QT_QPA_PLATFORM bash -c "$command"
size=$(file "$out")
echo "thumbnail: $size"
echo "$size" | grep -q 'PNG image data, 128 x 128'

# The software centre's entry, the manual pages and the completion.
appstreamcli validate --no-net /usr/share/metainfo/org.example.ovik.metainfo.xml
for page in ovik ovik-tool; do
  MANWIDTH=80 man "$page" | head -n 3
done
test -f /usr/share/doc/ovik/copyright
test -f /usr/share/doc/ovik/changelog.gz
test -f /usr/share/bash-completion/completions/ovik-tool

version=$(env -u DISPLAY -u QT_QPA_PLATFORM ovik --version)
echo "ovik --version: $version"
[ "$version" = "OVIK 1.0" ]
for size in 16x16 32x32 48x48 256x256 scalable; do
  ls /usr/share/icons/hicolor/$size/apps/ovik.* >/dev/null
done

apt-get remove -y -qq ovik >/dev/null
trap - EXIT
! dpkg -s ovik >/dev/null 2>&1
[ ! -e /usr/bin/ovik ] && [ ! -e /usr/share/applications/ovik.desktop ]
echo "package: installs, works and removes cleanly"
