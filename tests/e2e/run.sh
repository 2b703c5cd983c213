#!/usr/bin/env bash
# Runs the end-to-end driver against the real quonta.exe. Expects the Wine of
# scripts/wine-env.sh ($WINE, $DISPLAY) and prints ctest's summary line, which
# scripts/run-tests.sh adds to its totals.
#
#   QUONTA_E2E_BUILD    the Win32 test build folder, with the driver (default build/win32-tests)
#   QUONTA_E2E_EXE      the quonta.exe under test (default build/win32/quonta.exe, the product)
#   QUONTA_E2E_TIMEOUT  seconds before a hung driver is stopped (default 1800)
#   QUONTA_E2E_OTHER    the same program built for the other architecture; the
#                       cases that pass a settings file between the builds need it
#                       and are left out without it
#   QUONTA_E2E_EMULATED 1 when the program runs under qemu's emulator: the
#                       cases then allow for its hung open-file dialogs
# The driver gets a drive letter of its own (QUONTA_E2E_DRIVE, a folder of this
# run's), so that a launcher folder can be carried to another drive.
#   further arguments go to the driver (e.g. --gtest_filter=FirstStart.*)
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${QUONTA_E2E_BUILD:-$root/build/win32-tests}
driver=$build/quonta_e2e.exe
exe=${QUONTA_E2E_EXE:-$root/build/win32/quonta.exe}

summary() {  # passed-count failed-count
  local total=$(($1 + $2)) percent=0
  [ "$total" -gt 0 ] && percent=$((100 * $1 / total))
  echo "$percent% tests passed, $2 tests failed out of $total"
}

if [ -z "${WINE:-}" ]; then
  echo "e2e: source scripts/wine-env.sh first" >&2
  summary 0 1
  exit 1
fi
if [ ! -f "$driver" ] || [ ! -f "$exe" ]; then
  echo "e2e: $driver or quonta.exe is not built" >&2
  summary 0 1
  exit 1
fi

log=$(mktemp)
drag=$(mktemp -d)
drag_pid=
stick=$(mktemp -d)
stick_link=
cleanup() {
  [ -n "$drag_pid" ] && kill "$drag_pid" 2>/dev/null
  [ -n "$stick_link" ] && rm -f "$stick_link"
  rm -rf "$log" "$log.again" "$drag" "$stick"
}
trap cleanup EXIT
for letter in q r s t u v; do
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX/dosdevices" ] && [ ! -e "$WINEPREFIX/dosdevices/$letter:" ] &&
    ln -s "$stick" "$WINEPREFIX/dosdevices/$letter:" 2>/dev/null; then
    stick_link=$WINEPREFIX/dosdevices/$letter:
    export QUONTA_E2E_DRIVE="${letter^^}:"
    break
  fi
done
# The X11 drag source that drop tests use, serving requests through $drag.
if /usr/bin/python3 -c 'import Xlib' 2>/dev/null; then
  /usr/bin/python3 "$root/tests/e2e/xdnd_source.py" "$drag" >"$drag/source.log" 2>&1 &
  drag_pid=$!
  export QUONTA_DRAG_DIR="Z:$(tr / '\\' <<<"$drag")"
else
  echo "e2e: python3-xlib is missing: drop tests will fail" >&2
fi
quonta=("--quonta=Z:$(realpath "$exe" | tr / '\\\\')")
if [ -n "${QUONTA_E2E_OTHER:-}" ]; then
  quonta+=("--other=Z:$(realpath "$QUONTA_E2E_OTHER" | tr / '\\\\')")
else
  quonta+=("--gtest_filter=-BothBuilds.*")
fi
drive() {  # log-file [driver arguments]
  local out=$1
  shift
  timeout "${QUONTA_E2E_TIMEOUT:-1800}" "$WINE" "$driver" --gtest_color=no "${quonta[@]}" "$@" >"$out" 2>&1
  local rc=$?
  tr -d '\r' <"$out" >"$out.txt" && mv "$out.txt" "$out"
  cat "$out"
  return $rc
}

# Cases of log $1 that failed on one check only, and that check found no
# open-file dialog: Wine's dialog, run under the emulator, now and then never
# shows (a bare GetOpenFileNameW loop does the same), whatever the program.
# Run natively, such a failure stands.
failed_on_the_dialog_alone() {
  local name section
  for name in $(sed -nE 's/^\[  FAILED  \] ([^ ]+) \([0-9]+ ms\)$/\1/p' "$1"); do
    section=$(awk -v n="$name" '$0 == "[ RUN      ] " n {on = 1} on {print} on && index($0, "[  FAILED  ] " n " (") == 1 {exit}' "$1")
    if [ "$(grep -c ': Failure$' <<<"$section")" -eq 1 ] && grep -q 'no open-file dialog' <<<"$section"; then
      echo "$name"
    fi
  done
}

drive "$log" "$@"
status=$?

ran=$(sed -nE 's/^\[==========\] ([0-9]+) tests? from .* ran\..*/\1/p' "$log" | tail -n 1)
failed=$(sed -nE 's/^\[  FAILED  \] ([0-9]+) tests?, listed below:.*/\1/p' "$log" | tail -n 1)
if [ -z "$ran" ]; then
  # The driver died or hung: what finished counts, and so does the case it was in.
  passed=$(grep -c '^\[       OK \]' "$log")
  failed=$(grep -cE '^\[  FAILED  \] [A-Za-z]' "$log")
  echo "e2e: the driver ended (status $status) without a test summary" >&2
  summary "$passed" $((failed + 1))
  exit 1
fi
failed=${failed:-0}
if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then
  echo "e2e: the driver ended with status $status although no test failed" >&2
  failed=1
  ran=$((ran + 1))
fi
if [ "$failed" -gt 0 ] && [ "${QUONTA_E2E_EMULATED:-0}" = 1 ]; then
  mapfile -t again < <(failed_on_the_dialog_alone "$log")
  if [ "${#again[@]}" -gt 0 ]; then
    echo "e2e: the open-file dialog never showed in ${again[*]}: once more, alone"
    drive "$log.again" "$@" "--gtest_filter=$(IFS=:; echo "${again[*]}")"
    again_ran=$(sed -nE 's/^\[==========\] ([0-9]+) tests? from .* ran\..*/\1/p' "$log.again" | tail -n 1)
    again_failed=$(sed -nE 's/^\[  FAILED  \] ([0-9]+) tests?, listed below:.*/\1/p' "$log.again" | tail -n 1)
    if [ "${again_ran:-0}" -eq "${#again[@]}" ]; then
      failed=$((failed - ${#again[@]} + ${again_failed:-0}))
    fi
  fi
fi
summary $((ran - failed)) "$failed"
[ "$failed" -eq 0 ]
