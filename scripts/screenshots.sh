#!/usr/bin/env bash
# Takes the README's pictures of the tab settings dialog, the About box and
# the main popup menu: quonta.exe under the Wine of scripts/wine-env.sh, with
# Japanese tab captions, driven by X input (xdotool), captured with import.
# Then the help page beside it as headless Chromium shows it
# (scripts/install-deps.sh docs installs Chromium).
#   scripts/screenshots.sh [build/win32/quonta.exe]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
exe=${1:-build/win32/quonta.exe}
# shellcheck source=wine-env.sh
source scripts/wine-env.sh || exit 1

work=$(mktemp -d /tmp/quonta-shots.XXXXXX)
trap '_qcleanup; rm -rf "$work"' EXIT
cp "$exe" "$work/quonta.exe"
# ゲーム, ツール, ネット in Shift-JIS, between the bracket bytes 0xA2 and 0xA3.
printf '[TabSetting]\r\nTab1=\xa2\x83\x51\x81\x5b\x83\x80\xa3\r\nTab2=\xa2\x83\x63\x81\x5b\x83\x8b\xa3\r\nTab3=\xa2\x83\x6c\x83\x62\x83\x67\xa3\r\nTabPos=\xa2tpTop\xa3\r\n' >"$work/quonta.ini"

(cd "$work" && "$WINE" quonta.exe >/dev/null 2>&1 &)
for _ in $(seq 120); do main=$(xdotool search --onlyvisible --name '^Quonta$' 2>/dev/null | head -n 1); [ -n "$main" ] && break; sleep 1; done
[ -n "${main:-}" ] || { echo "screenshots: quonta.exe shows no window" >&2; exit 1; }
sleep 3
eval "$(xdotool getwindowgeometry --shell "$main")"  # X, Y of the client area
shot() { sleep "${3:-3}"; import -window root -crop "$2" +repage "docs/$1"; echo "docs/$1"; }

# The popup menu, on the free area of the first page.
xdotool mousemove $((X + 4)) $((Y + 40)) click 3
shot quonta-popup.png 320x240+$((X - 20))+$((Y - 40))
xdotool key Down Return
shot quonta-tabsettings.png 540x275+240+290 5
xdotool key Escape
sleep 2
xdotool mousemove $((X + 4)) $((Y + 40)) click 3
sleep 3
xdotool key Down Down Down Down Return
sleep 5
about=$(xdotool search --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' 2>/dev/null | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$about")"
shot quonta-about.png $((WIDTH + 20))x$((HEIGHT + 50))+$((X - 10))+$((Y - 40)) 1
xdotool key Return
sleep 2

page=$(realpath "$(dirname "$exe")/quonta.html")
if command -v chromium >/dev/null; then
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=760,900 \
    --screenshot="$root/docs/quonta-help-page.png" "file://$page" >/dev/null 2>&1
  echo docs/quonta-help-page.png
else
  echo "screenshots: no chromium for the help page (scripts/install-deps.sh docs)" >&2
fi
