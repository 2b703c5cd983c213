# Sourced by the test and run scripts: sets up a throw-away Wine prefix with a
# Japanese locale (code page 932) and its own X display, and tears both down on
# exit. Leaves $WINE (the loader to call) and $DISPLAY set.
#
#   QUONTA_WINEPREFIX  keep the prefix here instead of a temporary folder
#   QUONTA_WINEARCH    win64 (default where wine64 exists) or win32
#   QUONTA_DISPLAY     use this X display instead of starting Xvfb
#   QUONTA_NO_I386     1 where Wine cannot start 32-bit programs at all
#                      (scripts/without-i386.sh): no emulator is set up
#   QUONTA_SCREEN      the virtual screen's size (default 1024x768)
#   QUONTA_DPI         the screen's dots per inch for the programs started (the
#                      prefix's LogPixels, read by every program as it starts;
#                      a new prefix has 96)

_qroot=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
export WINEDEBUG=${WINEDEBUG:--all}
# winemenubuilder would turn every shortcut a test saves into a desktop
# entry of the machine's own; nothing here wants one.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# A kernel without 32-bit user code segments (seen on some VMs) cannot run
# wine's 32-bit loader; qemu's user-mode emulator can, registered through
# binfmt_misc. Its default 4 GiB guest reservation makes every 32-bit process
# start take a minute while wine maps the space above 2 GiB page by page; a
# reservation just past 2 GiB keeps starts to a few seconds.
_qemu_i386_registered() { grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 2>/dev/null; }
if [ "${QUONTA_NO_I386:-0}" != 1 ] && { _qemu_i386_registered || ! "$_qroot/scripts/can-run-i386.sh"; }; then
  if [ ! -e /proc/sys/fs/binfmt_misc/register ]; then
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  fi
  if ! _qemu_i386_registered; then
    printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F' \
      >/proc/sys/fs/binfmt_misc/register
  fi
  export QEMU_RESERVED_VA=0x81000000
  "$_qroot/scripts/can-run-i386.sh" || { echo "wine-env: cannot run 32-bit programs" >&2; return 1; }
fi

# A 32-bit wineserver would itself run under the emulator, where it crashes
# now and then; the 64-bit prefix keeps the server native and still runs our
# program as a 32-bit process, as 64-bit Windows does.
if [ -z "${QUONTA_WINEARCH:-}" ]; then
  if [ -x /usr/lib/wine/wine64 ]; then QUONTA_WINEARCH=win64; else QUONTA_WINEARCH=win32; fi
fi
export WINEARCH=$QUONTA_WINEARCH
if [ "$WINEARCH" = win64 ]; then WINE=/usr/lib/wine/wine64; else WINE=/usr/lib/wine/wine; fi
[ -x "$WINE" ] || WINE=$(command -v wine)
export WINE
WINESERVER=$(dirname "$WINE")/wineserver
[ -x "$WINESERVER" ] || WINESERVER=$(command -v wineserver)
export WINESERVER

_qtmp=$(mktemp -d /tmp/quonta-wine.XXXXXX)
export WINEPREFIX=${QUONTA_WINEPREFIX:-$_qtmp/prefix}

_qcleanup() {
  WINEPREFIX=$WINEPREFIX "$WINESERVER" -k >/dev/null 2>&1 || true
  [ -n "${_qwm_pid:-}" ] && kill "$_qwm_pid" 2>/dev/null
  [ -n "${_qx_pid:-}" ] && kill "$_qx_pid" 2>/dev/null
  rm -rf "$_qtmp"
}
trap _qcleanup EXIT

if [ -n "${QUONTA_DISPLAY:-}" ]; then
  export DISPLAY=$QUONTA_DISPLAY
else
  # Runs side by side each take a display of their own: one that another
  # takes first makes its Xvfb end, and the next number is tried.
  _qn=${QUONTA_DISPLAY_FIRST:-90}
  while :; do
    while [ -e "/tmp/.X11-unix/X$_qn" ] || [ -e "/tmp/.X$_qn-lock" ]; do _qn=$((_qn + 1)); done
    Xvfb ":$_qn" -screen 0 "${QUONTA_SCREEN:-1024x768}x24" -nolisten tcp >/dev/null 2>&1 &
    _qx_pid=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$_qn" ] && break; kill -0 "$_qx_pid" 2>/dev/null || break; sleep 0.1; done
    sleep 0.2
    kill -0 "$_qx_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$_qn" ] && break
    _qn=$((_qn + 1))
  done
  export DISPLAY=":$_qn"
  # Without a window manager Wine waits about two seconds whenever a
  # top-level window is hidden; openbox also draws real title bars.
  openbox >/dev/null 2>&1 &
  _qwm_pid=$!
fi

if [ ! -e "$WINEPREFIX/system.reg" ]; then
  "$WINE" wineboot -i >/dev/null 2>&1
  "$WINESERVER" -w
  # The program asks for "ＭＳ Ｐゴシック"; map it (and its fixed-pitch sibling)
  # to the IPA Gothic fonts so that text is drawn at the metrics it expects.
  "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' /d 'IPAPGothic' /f >/dev/null 2>&1
  "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ ゴシック' /d 'IPAGothic' /f >/dev/null 2>&1
  # Windows hides focus rectangles until the keyboard is first used in a
  # window; Wine's default preferences show them always (bit 0x20 of the
  # first byte, SPI_GETKEYBOARDCUES). Cleared, programs start with them
  # hidden, as on Windows.
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v UserPreferencesMask /t REG_BINARY /d 1000028012000000 /f \
    >/dev/null 2>&1
  # winedbg cannot attach under the emulator and waits for ever: a program
  # that crashes must end at once, so that its test fails instead of hanging.
  for _qview in 32 64; do
    "$WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger \
      /d 'no-debugger.exe %ld %ld' /f /reg:$_qview >/dev/null 2>&1
  done
  "$WINESERVER" -w
fi
if [ -n "${QUONTA_DPI:-}" ]; then
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$QUONTA_DPI" /f >/dev/null 2>&1
fi
# Keep one server for the whole run rather than one per program start.
("$WINESERVER" -p >/dev/null 2>&1 &)
# The prefix's own processes (services, the desktop process) start with the
# first program that needs them, as its children, holding on to its output:
# a test runner reading that output would wait for them to end. Started
# here, they belong to no test.
"$WINE" cmd /c exit </dev/null >/dev/null 2>&1
("$WINE" explorer.exe /desktop </dev/null >/dev/null 2>&1 &)
_qdesktop_up() {
  local p
  for p in /proc/[0-9]*; do
    tr '\0' ' ' 2>/dev/null <"$p/cmdline" | grep -q 'explorer.exe /desktop' &&
      tr '\0' '\n' 2>/dev/null <"$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
for _ in $(seq 150); do _qdesktop_up && break; sleep 0.2; done
