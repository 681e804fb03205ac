#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages OVIK needs, only those that are missing.
#   scripts/setup.sh        what building, running and testing need
#   scripts/setup.sh --package  also what building and checking the Debian
#                               package needs (cpack -G DEB, lintian, ...)
#   scripts/setup.sh --ci   all of that, and clang with libFuzzer, Xvfb,
#                           Google Benchmark, and the desktop's accessibility
#                           bus with pyatspi for scripts/a11y-check.sh
set -euo pipefail
packages=(build-essential ccache cmake git qt6-base-dev qt6-declarative-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          fonts-dejavu-core fonts-liberation)
if [ "${1:-}" = "--package" ] || [ "${1:-}" = "--ci" ]; then
  packages+=(dpkg-dev lintian appstream desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl file man-db
             bash-completion)
fi
if [ "${1:-}" = "--ci" ]; then
  packages+=(clang libclang-rt-dev xvfb x11-utils libbenchmark-dev dbus-daemon at-spi2-core python3-pyatspi xdotool)
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
