#!/usr/bin/env bash
# Measures each build of Quonta against a floor program of its own
# architecture that only shows a window of the same size with a three-tab tab
# control and fifteen owner-drawn 40 x 40 buttons (tests/bench/empty_window.cpp),
# side by side under the same Wine: the time from process creation to a
# visible window (median of several runs), the private memory once shown
# (median), the time from WM_CLOSE to the end of the process (median; Quonta
# saves a settings file of fifteen registered slots on the way), and the size
# of the executable. Prints each figure against its target. quonta64.exe runs
# first, where no 32-bit program can start; then quonta.exe. Where 32-bit code
# runs only under qemu's emulator, quonta.exe's figures say so: they are no
# measurement of a target.
#
#   scripts/bench.sh [64|32]   both builds, or one
#   QUONTA_BENCH_RUNS          runs of each program (default 15: on a busy
#                              machine the median of fewer swings by several hundredths)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
runs=${QUONTA_BENCH_RUNS:-15}

if [ $# -eq 0 ]; then
  status=0
  if unshare -m --propagation private true 2>/dev/null; then
    scripts/without-i386.sh scripts/bench.sh 64 || status=1
  else
    scripts/bench.sh 64 || status=1
  fi
  echo
  scripts/bench.sh 32 || status=1
  exit $status
fi
case "$1" in
  64) build=build/win64 exe=quonta64.exe toolchain=mingw-x86_64 ;;
  32) build=build/win32 exe=quonta.exe toolchain=mingw-i686 ;;
  *) echo "bench: 64 or 32, not $1" >&2; exit 2 ;;
esac
emulated=
if [ "$1" = 32 ] && { grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 2>/dev/null || ! scripts/can-run-i386.sh; }; then
  emulated=" (EMULATED by qemu: no measurement of the target)"
fi

# The figures are those of the program as shipped: the test build leaves out
# the whole-program optimisation.
if [ ! -f "$build/CMakeCache.txt" ] &&
   ! out=$(cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain.cmake" \
             -DCMAKE_BUILD_TYPE=MinSizeRel -DQUONTA_TESTS=OFF 2>&1); then
  echo "$out" >&2
  echo "bench: cannot configure $build" >&2
  exit 1
fi
if ! out=$(cmake --build "$build" --target quonta empty_window launch_timer -j "$(nproc)" 2>&1); then
  echo "$out" >&2
  echo "bench: cannot build the benchmark programs in $build" >&2
  exit 1
fi

# shellcheck source=wine-env.sh
source scripts/wine-env.sh || { echo "bench: Wine could not be set up" >&2; exit 1; }

work=$(mktemp -d /tmp/quonta-bench.XXXXXX)
cleanup_work() { rm -rf "$work"; }
trap '_qcleanup; cleanup_work' EXIT

winpath() { local p; p=$(realpath "$1"); echo "Z:${p//\//\\}"; }

# Private memory (kB) of the Linux process that runs the Windows program
# started in folder $1: psapi reports nothing useful under Wine.
private_kb() {
  local name=$1 p cmd
  for p in /proc/[0-9]*; do
    cmd=$(tr '\0' ' ' 2>/dev/null <"$p/cmdline") || continue
    case "$cmd" in
      *"\\$name\\"*)
        awk '/^Private_(Clean|Dirty):/ { kb += $2 } END { print kb + 0 }' "$p/smaps_rollup" 2>/dev/null
        return 0 ;;
    esac
  done
  return 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Every run starts from the same settings file: all fifteen slots registered,
# so the close writes every key over an existing one.
settings=$work/settings.ini
{
  printf '[Window]\r\nForm.Flags=0\r\nForm.Show=1\r\nForm.MaxX=-1\r\nForm.MaxY=-1\r\n'
  printf 'Form.X=245\r\nForm.Y=136\r\nForm.XSize=511\r\nForm.YSize=241\r\n'
  printf '[TabSetting]\r\nTab1=\xa2Tools\xa3\r\nTab2=\xa2Games\xa3\r\nTab3=\xa2Misc\xa3\r\nTabPos=\xa2tpTop\xa3\r\n'
  printf '[State]\r\n'; for n in $(seq 15); do printf '%d=1\r\n' "$n"; done
  printf '[Path]\r\n'; for n in $(seq 15); do printf '%d=\xa2C:\\windows\\system32\\notepad.exe\xa3\r\n' "$n"; done
  printf '[Hint]\r\n'; for n in $(seq 15); do printf '%d=\xa2notepad %d\xa3\r\n' "$n" "$n"; done
} >"$settings"

log=$work/timer.txt
"$WINE" "$build/launch_timer.exe" "--settings=$(winpath "$settings")" "$(winpath "$work")" "$runs" \
  "$(winpath "$build/$exe")" "$(winpath "$build/empty_window.exe")" >"$log" 2>&1 &
timer=$!

declare -A time_of mem_of
seen=0
while :; do
  mapfile -t lines < <(grep '^shown ' "$log" 2>/dev/null | tr -d '\r')
  while [ "$seen" -lt "${#lines[@]}" ]; do
    read -r _ index _ ms name <<<"${lines[$seen]}"
    seen=$((seen + 1))
    sleep 1  # let the program settle after its first paint
    kb=$(private_kb "$name") || { echo "bench: no Linux process found for $name" >&2; kb=nan; }
    time_of[$index]+="$ms "
    mem_of[$index]+="$kb "
    touch "$work/$name/release"
  done
  kill -0 "$timer" 2>/dev/null || break
  sleep 0.2
done
wait "$timer"
status=$?
if [ "$status" -ne 0 ] || [ "$seen" -ne $((2 * runs)) ]; then
  echo "bench: the timer failed (status $status, $seen of $((2 * runs)) runs):" >&2
  cat "$log" >&2
  exit 1
fi

q_ms=$(tr ' ' '\n' <<<"${time_of[0]}" | grep . | median)
e_ms=$(tr ' ' '\n' <<<"${time_of[1]}" | grep . | median)
q_kb=$(tr ' ' '\n' <<<"${mem_of[0]}" | grep . | median)
e_kb=$(tr ' ' '\n' <<<"${mem_of[1]}" | grep . | median)
size=$(stat -c %s "$build/$exe")
closes() { tr -d '\r' <"$log" | awk -v i="$1" '$1 == "closed" && $2 == i { print $4 }'; }
q_close=$(closes 0 | median)
e_close=$(closes 1 | median)

verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t ? "met" : "MISSED") }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b > 0 ? a / b : 0) }'; }

t_ratio=$(ratio "$q_ms" "$e_ms")
m_ratio=$(ratio "$q_kb" "$e_kb")
s_ratio=$(ratio "$size" 204800)
echo "$exe ($1-bit) under Wine $("$WINE" --version 2>/dev/null), $runs runs of each program$emulated"
echo "start-up to visible window, median: $exe $q_ms ms, floor window $e_ms ms"
echo "  ratio $t_ratio (target <= 1.10): $(verdict "$t_ratio" 1.10)$emulated"
q_min=$(tr ' ' '\n' <<<"${time_of[0]}" | grep . | sort -n | head -n 1)
e_min=$(tr ' ' '\n' <<<"${time_of[1]}" | grep . | sort -n | head -n 1)
# Other work on the machine only ever adds time: the fastest runs show the
# difference best when the medians are noisy.
echo "  fastest: $exe $q_min ms, floor window $e_min ms, ratio $(ratio "$q_min" "$e_min")"
# Each run starts the two programs one right after the other: the ratio
# within a run leaves out what the machine's load does to both alike.
paired=$(tr -d '\r' <"$log" | awk '$1 == "shown" { t[$2, $3] = $4 }
  END { for (r = 1; r <= '"$runs"'; r++) if (t[1, r] > 0) print t[0, r] / t[1, r] }' | median)
echo "  paired: median of the $runs ratios within a run $(awk -v p="$paired" 'BEGIN { printf "%.3f", p }')"
echo "  all runs (ms): $exe ${time_of[0]}| floor window ${time_of[1]}"
echo "private memory once shown, median: $exe $q_kb kB, floor window $e_kb kB"
echo "  ratio $m_ratio (target <= 1.25): $(verdict "$m_ratio" 1.25)$emulated"
echo "close (WM_CLOSE to process exit), median: $exe $q_close ms, floor window $e_close ms"
echo "  all runs (ms): $exe $(closes 0 | tr '\n' ' ')| floor window $(closes 1 | tr '\n' ' ')"
echo "$exe size: $size bytes, $(awk -v s="$size" 'BEGIN { printf "%.1f", s / 1024 }') KB"
if [ "$1" = 32 ]; then
  echo "  ratio to 200 KB $s_ratio (target <= 1): $(verdict "$s_ratio" 1)"
fi
