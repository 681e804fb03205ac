#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source file carries the project's license identifier near its top,
# and the license itself is there. Usage: scripts/check-license.sh
set -euo pipefail
cd "$(dirname "$0")/.."
grep -q '^MIT License' LICENSE
missing=0
while IFS= read -r file; do
  if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: MIT'; then
    echo "no SPDX line: $file"
    missing=$((missing + 1))
  fi
done < <(git ls-files -- '*.cpp' '*.h' '*.sh' '*.xpm' '*.qrc' '*.xml' '*.desktop' '*.thumbnailer' '*.in' \
           '*.supp' '*.bash' 'CMakeLists.txt' '*/CMakeLists.txt' '.ci/run' 'scripts/*')
files=$(git ls-files -- '*.cpp' '*.h' '*.sh' '*.xpm' '*.qrc' '*.xml' '*.desktop' '*.thumbnailer' '*.in' '*.supp' \
          '*.bash' 'CMakeLists.txt' '*/CMakeLists.txt' '.ci/run' 'scripts/*' | sort -u | wc -l)
echo "license: $files source files checked, $missing without an SPDX line"
[ "$missing" -eq 0 ]
