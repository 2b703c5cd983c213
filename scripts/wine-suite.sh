#!/usr/bin/env bash
# Runs one build's tests under a Wine of its own (scripts/wine-env.sh): its
# unit tests under Wine, the end-to-end tests of its product, or both. Prints
# ctest's summary line for each, which scripts/run-tests.sh adds up.
#   wine-suite.sh 64|32 all|unit|e2e|smoke [driver options, e.g. --gtest_filter=SlotLaunch.*]
# smoke: of the end-to-end cases, those that need no open-file dialog (start,
# launch, a drop, both dialogs, the save at the close, the 64-bit system
# programs): where 32-bit code runs
# only under qemu's emulator, Wine's open-file dialog now and then never shows.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
arch=${1:?64 or 32}
what=${2:-all}
shift 2 2>/dev/null || shift $#
case "$arch" in
  64) tests=build/win64-tests exe=build/win64/quonta64.exe ;;
  32) tests=build/win32-tests exe=build/win32/quonta.exe ;;
  *) echo "wine-suite: 64 or 32, not $arch" >&2; exit 2 ;;
esac
case "$what" in
  all|unit|e2e|smoke) ;;
  *) echo "wine-suite: all, unit, e2e or smoke, not $what" >&2; exit 2 ;;
esac
# The launches are those of the drop case (documents opened with the slot's
# program) and of the 64-bit system programs: SlotLaunch's dozens of starts
# take two minutes under the emulator, and it runs on quonta64.exe.
smoke='FirstStart.*:SlotDrop.DroppedPrograms*:TabSettingsDialog.EditCancelResetAndOkAsAUserDoes'
smoke+=':AboutBoxAndStayOnTop.*:SettingsFile.HandWrittenEntriesLoadAndUnknownOnesSurviveTheSave:BothBuilds.*'
# The help page goes through the shell's association to a browser, which
# under the emulator now and then never starts: it runs on quonta64.exe there.
smoke+=':SystemPrograms.*:WholeNames.TheLauncherInAFolder*'
# An error raised deep in the save reaches the error box: the 32-bit program's
# own search for unwind records (LeanRuntime.cpp) is on that path.
smoke+=':UnwritableSettings.*'

failed_setup() {
  echo "wine-suite ($arch-bit): $1" >&2
  echo "0% tests passed, 1 tests failed out of 1"
  exit 1
}

# A screen that holds the tab settings dialog at 192 dots per inch, as
# 1024 x 768 holds it at 96 (the end-to-end cases of other resolutions).
export QUONTA_SCREEN=${QUONTA_SCREEN:-2048x1536}
# shellcheck source=wine-env.sh
source scripts/wine-env.sh || failed_setup "Wine could not be set up"
acp=$("$WINE" "$tests/acp_check.exe" </dev/null 2>/dev/null | tr -d '\r')
[ "$acp" = 932 ] ||
  failed_setup "Wine reports ANSI code page '$acp', not 932: the ja_JP.UTF-8 locale is missing or broken"
echo "Wine $("$WINE" --version 2>/dev/null), $WINEARCH prefix, code page $acp, display $DISPLAY"

if [ "$what" = all ] || [ "$what" = unit ]; then
  echo "== unit tests under Wine ($arch-bit)"
  ctest --test-dir "$tests" --output-on-failure --timeout 300 -j 2 2>&1
fi

if [ "$what" != unit ]; then
  echo "== end-to-end tests under Wine ($arch-bit$([ "$what" = smoke ] && echo ", the smoke set"))"
  filter=()
  [ "$what" = smoke ] && filter=("--gtest_filter=$smoke")
  if [ "$arch" = 32 ]; then
    [ "${QUONTA_I386_MODE:-native}" = emulated ] && export QUONTA_E2E_EMULATED=1
    # The 64-bit build starts wherever this one does; the other way round
    # does not hold where the 64-bit part runs with no 32-bit program.
    export QUONTA_E2E_OTHER=build/win64/quonta64.exe
  fi
  QUONTA_E2E_BUILD=$tests QUONTA_E2E_EXE=$exe tests/e2e/run.sh "${filter[@]}" "$@" 2>&1
fi
