#!/usr/bin/env bash
# Copies the project as it stands, committed or not, without its builds,
# into the folder DEST: what a fresh clone of the work tree would hold.
set -euo pipefail
dest=$1
cd "$(dirname "$0")/.."
mkdir -p "$dest"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    [[ -e $file ]] && printf '%s\0' "$file"
  done |
  tar --null -T - -cf - | tar -xf - -C "$dest"
