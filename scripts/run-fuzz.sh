#!/usr/bin/env bash
# Runs each libFuzzer target of tests/fuzz/ that is built in <builddir> for
# <seconds>, one after the other. Exits non-zero when a target is missing or
# finds a crash, a sanitizer report, a leak or an input that takes too long;
# the input that did it is kept in <builddir>/fuzz-artifacts/<target>/.
# Usage: run-fuzz.sh <builddir> <seconds>
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: run-fuzz.sh <builddir> <seconds>}
seconds=${2:?usage: run-fuzz.sh <builddir> <seconds>}
case $seconds in '' | *[!0-9]*) echo "run-fuzz: <seconds> must be a whole number" >&2; exit 2 ;; esac

# UBSan only reports and goes on unless told to stop, and then libFuzzer
# would not see the finding.
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1

# Starting points, so that the first seconds are not spent finding "[" and "=".
seed() {
  local corpus=$1
  printf '\x01S\0k\0v\0T\0j\0[S]\r\nk=old\r\n\r\n[T]\r\nj=1\r\n' >"$corpus/seed-edit"
  printf '\x00S\0k\0\xa2v\xa3\0S\0K\0; c\n[s]\nK = "q"\n[S]\rk=\xa2\xa3' >"$corpus/seed-layout"
  printf 'C:\\%%u30C6%%u30B9%%u30C8\\%%u2665%%uD55C%%uD83D%%uDE00\\a%%20b.exe,C:\\%%83e%%83X%%83g\\????\\a%%20b.exe' >"$corpus/seed-whole"
  printf '\x01[Window]\r\nForm.X=0x1F\r\nForm.Y=$FFFFFFFF\r\n[TabSetting]\r\nTab1=\xa2Tools\xa3\r\nTabPos="tpTop"\r\n[State]\r\n1=1\r\n[Path]\r\n1=\xa2\x95\x5c\xa3\r\n[Hint]\r\n7=x\r\n' >"$corpus/seed-settings"
}

dict=$(mktemp)
trap 'rm -f "$dict"' EXIT
cat >"$dict" <<'EOF'
"["
"]"
"="
"\x0d\x0a"
"\x0d"
"\x0a"
"\xa2"
"\xa3"
"\x22"
"0x"
"$"
"[Window]"
"[TabSetting]"
"[State]"
"[Path]"
"[Hint]"
"\x95\x5c"
"\x83\x5d"
"%u"
"%uD83D"
","
"[PathW]"
EOF

status=0
found=0
for src in "$root"/tests/fuzz/*.cpp; do
  name=$(basename "$src" .cpp)
  exe=$build/$name
  if [ ! -x "$exe" ]; then
    echo "run-fuzz: $exe is not built" >&2
    status=1
    continue
  fi
  found=$((found + 1))
  corpus=$build/fuzz-corpus/$name
  artifacts=$build/fuzz-artifacts/$name
  log=$build/fuzz-$name.log
  mkdir -p "$corpus" "$artifacts"
  seed "$corpus"
  echo "== $name for ${seconds}s"
  # libFuzzer keeps to -max_total_time between inputs; the outer timeout is for
  # a target that stops answering altogether.
  timeout --kill-after=30 $((seconds + 300)) "$exe" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=16384 \
    -dict="$dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
    "$corpus" >"$log" 2>&1
  rc=$?
  if [ $rc -ne 0 ]; then
    echo "run-fuzz: $name found a fault (exit $rc); log: $log, input: $artifacts/" >&2
    tail -n 40 "$log" >&2
    status=1
  else
    grep -E '^(Done|stat::number_of_executed_units)' "$log" | tail -n 1
  fi
done

if [ $found -eq 0 ]; then
  echo "run-fuzz: no fuzz targets in $build" >&2
  status=1
fi
exit $status
