#!/usr/bin/env bash
# Runs a command where Wine can start no 32-bit program: in a mount namespace
# of its own, Wine's 32-bit loader is a stub that fails. Where 32-bit code runs
# only under qemu's emulator, a 64-bit prefix made there (whose creation would
# start a 32-bit rundll32) and the 64-bit programs run in it never touch the
# emulator. Exits 3, running nothing, where no such namespace can be made.
#   without-i386.sh COMMAND [ARGUMENTS...]
set -euo pipefail
wine64=$(command -v /usr/lib/wine/wine64 wine64 2>/dev/null | head -n 1)
loader=$(dirname "${wine64:-/usr/lib/wine/wine64}")/wine
if ! unshare -m --propagation private true 2>/dev/null; then
  echo "without-i386: cannot make a mount namespace here" >&2
  exit 3
fi
stub=$(mktemp /tmp/quonta-no-i386.XXXXXX)
printf '#!/bin/sh\nexit 126\n' >"$stub"
chmod +x "$stub"
export QUONTA_NO_I386=1
# The bind mount keeps the stub alive after its name is gone.
exec unshare -m --propagation private bash -c '
  set -e
  if [ -e "$2" ]; then mount --bind "$1" "$2"; fi
  rm -f "$1"
  shift 2
  exec "$@"' without-i386 "$stub" "$loader" "$@"
