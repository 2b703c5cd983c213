#!/usr/bin/env bash
# Installs, on Debian 12, whatever the build and the tests need and is missing.
# Usage: install-deps.sh [build|test|fuzz|docs]   (each includes build and test;
# docs adds the browser in which scripts/screenshots.sh shows the help page)
set -euo pipefail

want=${1:-test}

pkgs=(cmake make g++ googletest g++-mingw-w64-i686-posix g++-mingw-w64-i686-win32 binutils-mingw-w64-i686
      g++-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64)
if [ "$want" = test ] || [ "$want" = run ] || [ "$want" = fuzz ] || [ "$want" = docs ]; then
  pkgs+=(wine wine64 wine32:i386 xvfb xauth openbox x11-utils xdotool imagemagick
         fonts-ipafont-gothic locales python3 python3-xlib)
  # Kernels built without 32-bit user code cannot run wine's 32-bit loader:
  # there it runs under user-mode emulation instead.
  if ! "$(dirname "$0")/can-run-i386.sh"; then
    pkgs+=(qemu-user-static)
  fi
fi
if [ "$want" = fuzz ]; then
  pkgs+=(clang-14 libclang-rt-14-dev)
fi
if [ "$want" = docs ]; then
  pkgs+=(chromium)
fi

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  echo "installing: ${missing[*]}"
  if printf '%s\n' "${missing[@]}" | grep -q ':i386$' &&
     ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ "$want" != build ] && ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi
