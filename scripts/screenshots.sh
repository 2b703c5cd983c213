#!/usr/bin/env bash
# Takes pictures of quonta.exe under the Wine of scripts/wine-env.sh: the main
# window with a tooltip, the main popup menu, a slot's popup menu, the tab
# settings dialog and the About box. Japanese tab captions and three slots
# holding Wine's own programs; driven by X input (xdotool), captured with import.
#   scripts/screenshots.sh [exe] [folder]   (default build/win32/quonta.exe, docs)
#   QUONTA_DPI=144 scripts/screenshots.sh   at that resolution (the prefix's
#                                           LogPixels); the names then end in -144
# The pictures of one run at 96 dots per inch are the ones to compare with
# another build's (compare -metric AE): every crop follows the windows.
# Then the help page beside it as headless Chromium shows it
# (scripts/install-deps.sh docs installs Chromium).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
exe=$(realpath "${1:-build/win32/quonta.exe}")
out=$(realpath -m "${2:-docs}")
mkdir -p "$out"
dpi=${QUONTA_DPI:-96}
suffix=$([ "$dpi" = 96 ] || echo "-$dpi")
scale() { echo $((($1 * dpi + 48) / 96)); }
# A screen as large, for the resolution, as the tests' 1024 x 768 at 96.
export QUONTA_SCREEN=${QUONTA_SCREEN:-$(scale 1024)x$(scale 768)}
# shellcheck source=wine-env.sh
source scripts/wine-env.sh || exit 1

# A caret that does not blink, so that two runs give the same pictures.
"$WINE" reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /d -1 /f >/dev/null 2>&1

work=$(mktemp -d /tmp/quonta-shots.XXXXXX)
trap '_qcleanup; rm -rf "$work"' EXIT
cp "$exe" "$work/quonta.exe"
# ゲーム, ツール, ネット in Shift-JIS, between the bracket bytes 0xA2 and 0xA3.
{
  printf '[TabSetting]\r\nTab1=\xa2\x83\x63\x81\x5b\x83\x8b\xa3\r\nTab2=\xa2\x83\x51\x81\x5b\x83\x80\xa3\r\n'
  printf 'Tab3=\xa2\x83\x6c\x83\x62\x83\x67\xa3\r\nTabPos=\xa2tpTop\xa3\r\n'
  printf '[State]\r\n1=1\r\n2=1\r\n3=1\r\n'
  printf '[Path]\r\n1=\xa2C:\\windows\\notepad.exe\xa3\r\n2=\xa2C:\\windows\\regedit.exe\xa3\r\n'
  printf '3=\xa2C:\\windows\\system32\\winecfg.exe\xa3\r\n'
  printf '[Hint]\r\n1=\xa2notepad\xa3\r\n2=\xa2regedit\xa3\r\n3=\xa2winecfg\xa3\r\n'
} >"$work/quonta.ini"

# The visible window whose title matches $1, waited for up to $2 seconds (30).
window_named() {
  local wnd=
  for _ in $(seq "${2:-30}"); do
    wnd=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$wnd" ] && break
    sleep 1
  done
  echo "$wnd"
}

(cd "$work" && "$WINE" quonta.exe >/dev/null 2>&1 &)
main=$(window_named '^Quonta$' 120)
[ -n "$main" ] || { echo "screenshots: quonta.exe shows no window" >&2; exit 1; }
sleep 3

# The client area of window $1 on the screen: X, Y, WIDTH, HEIGHT (xdotool's
# position counts the frame twice).
client_area() {
  xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { printf "X=%d Y=%d WIDTH=%d HEIGHT=%d\n", x, y, w, h }'
}
# Window $1 with the window manager's frame, and $2 more pixels below and to the right.
frame_crop() {
  local id=$1 more=${2:-0} l r t b X Y WIDTH HEIGHT
  eval "$(client_area "$id")"
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -E 's/.*= //; s/,//g')
  echo "$((WIDTH + l + r + more))x$((HEIGHT + t + b + more))+$((X - l))+$((Y - t))"
}
shot() { sleep "${3:-3}"; import -window root -crop "$2" +repage "$out/$1$suffix.png"; echo "$out/$1$suffix.png"; }
eval "$(client_area "$main")"
MX=$X MY=$Y
# The pointer on a page's free area, on the first slot, and off the window.
free_x=$((MX + $(scale 4))) free_y=$((MY + $(scale 40)))
slot_x=$((MX + $(scale 28))) slot_y=$((MY + $(scale 50)))
# Each move is given time to reach the program, whose hover colours follow it.
away() { xdotool mousemove 1000 740; sleep 1; }
to() { xdotool mousemove "$1" "$2"; sleep 1; }
# The popup menu at $1 $2, and the keys that follow in it.
menu_pick() { to "$1" "$2"; xdotool click 3; sleep 2; xdotool key "${@:3}"; }

# The main window with the tooltip of the first slot.
to "$slot_x" "$slot_y"
shot quonta-main "$(frame_crop "$main" "$(scale 60)")" 4
away

# The main popup menu, on the free area of the first page.
to "$free_x" "$free_y"
xdotool click 3
shot quonta-popup "$(scale 160)x$(scale 150)+$((free_x - $(scale 20)))+$((free_y - $(scale 40)))"
xdotool key Escape
sleep 1
# The first slot's own menu.
to "$slot_x" "$slot_y"
xdotool click 3
shot quonta-slotmenu "$(scale 100)x$(scale 60)+$((slot_x - $(scale 20)))+$((slot_y - $(scale 20)))"
xdotool key Escape
away
sleep 1

# The first slot's properties, from its menu's first item.
menu_pick "$slot_x" "$slot_y" Down Return
props=$(window_named 'ﾌﾟﾛﾊﾟﾃｨ')
away
shot quonta-properties "$(frame_crop "$props")" 4
xdotool key Escape
sleep 2

menu_pick "$free_x" "$free_y" Down Return
set=$(window_named 'タブ設定')
away
shot quonta-tabsettings "$(frame_crop "$set")" 4
xdotool key Escape
sleep 2

menu_pick "$free_x" "$free_y" Down Down Down Down Return
about=$(window_named 'ﾊﾞｰｼﾞｮﾝ情報')
away
shot quonta-about "$(frame_crop "$about")" 4
xdotool key Return
sleep 2

page=$(realpath "$(dirname "$exe")/quonta.html")
if command -v chromium >/dev/null; then
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=760,900 \
    --screenshot="$out/quonta-help-page$suffix.png" "file://$page" >/dev/null 2>&1
  echo "$out/quonta-help-page$suffix.png"
else
  echo "screenshots: no chromium for the help page (scripts/install-deps.sh docs)" >&2
fi
