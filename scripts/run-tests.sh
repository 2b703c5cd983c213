#!/usr/bin/env bash
# Runs every test: both builds under Wine (their unit tests and the end-to-end
# tests of their products, in parts side by side, each in a Wine and on a
# display of its own) and meanwhile the host unit tests. Ends with
# "N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

passed=0
failed=0
count() {  # adds up every ctest summary read from file $1; $2 is how many there must be
  local line f t seen=0
  while read -r line; do
    f=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    t=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")
    passed=$((passed + t - f))
    failed=$((failed + f))
    seen=$((seen + 1))
  done < <(grep -E '[0-9]+ tests? failed out of [0-9]+' "$1")
  if [ "$seen" -lt "$2" ]; then
    echo "run-tests: $((${2} - seen)) test summary missing in $1" >&2
    failed=$((failed + $2 - seen))
  fi
}

log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

# 32-bit code runs under qemu's user-mode emulator where the kernel runs none
# itself, or where the emulator is already registered for it; there Wine's
# open-file dialog now and then hangs for ever in a 32-bit program.
if grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 2>/dev/null || ! scripts/can-run-i386.sh; then
  export QUONTA_I386_MODE=emulated
  e2e32=smoke
  echo "== Wine: every suite on quonta64.exe, in a prefix that starts no 32-bit program; on quonta.exe the unit tests" \
       "and the end-to-end smoke set: this kernel runs 32-bit code only under qemu's emulator"
else
  export QUONTA_I386_MODE=native
  e2e32=e2e
  echo "== Wine: every suite on both quonta64.exe and quonta.exe: this kernel runs 32-bit code itself"
fi
# The 64-bit suite needs no 32-bit program; run where none can start, it can
# never meet the emulator, not even while its prefix is made.
no32=(scripts/without-i386.sh)
if ! unshare -m --propagation private true 2>/dev/null; then
  echo "run-tests: no mount namespace here: the 64-bit suite runs in a prefix that can start 32-bit programs"
  no32=()
fi
# Three parts side by side, each with a Wine and a display of its own: real
# input goes to one display's foreground window, and the parts wait far more
# than they compute.
stages=("64 all" "32 unit" "32 $e2e32")
pids=()
for i in "${!stages[@]}"; do
  read -r arch what <<<"${stages[$i]}"
  prefix=()
  [ "$arch" = 64 ] && prefix=("${no32[@]}")
  QUONTA_DISPLAY_FIRST=$((90 + 20 * i)) "${prefix[@]}" scripts/wine-suite.sh "$arch" "$what" >"$log/stage$i.txt" 2>&1 &
  pids+=($!)
done
# The host tests take their turn meanwhile.
echo "== host unit tests"
ctest --test-dir build/host --output-on-failure --timeout 120 -j "$(nproc)" 2>&1 | tee "$log/host.txt"
count "$log/host.txt" 1
for i in "${!stages[@]}"; do
  wait "${pids[$i]}"
  read -r arch what <<<"${stages[$i]}"
  echo "== Wine, $arch-bit build: $what"
  cat "$log/stage$i.txt"
  count "$log/stage$i.txt" "$([ "$what" = all ] && echo 2 || echo 1)"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
