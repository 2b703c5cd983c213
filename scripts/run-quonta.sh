#!/usr/bin/env bash
# Starts quonta.exe under Wine on this machine's display (or a virtual one when
# there is none), from a folder of its own so that its settings file stays there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ -n "${DISPLAY:-}" ] && export QUONTA_DISPLAY=$DISPLAY
export QUONTA_WINEPREFIX=${QUONTA_WINEPREFIX:-$root/build/wineprefix}
source "$root/scripts/wine-env.sh"
mkdir -p "$root/build/run"
cp "$root/build/win32/quonta.exe" "$root/build/win32/quonta.hlp" "$root/build/run/"
echo "Quonta runs on display $DISPLAY; its settings file is build/run/quonta.ini"
cd "$root/build/run"
"$WINE" quonta.exe
