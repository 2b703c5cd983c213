#!/usr/bin/env bash
# Runs every test: host unit tests, the same and the Win32-only ones under
# Wine, then the end-to-end tests of quonta.exe. Ends with "N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

passed=0
failed=0
count() {  # adds up a ctest summary read from file $1
  local line
  line=$(grep -E '[0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)
  if [ -z "$line" ]; then
    echo "run-tests: no test summary in $1" >&2
    failed=$((failed + 1))
    return
  fi
  local f t
  f=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  t=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")
  passed=$((passed + t - f))
  failed=$((failed + f))
}

log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

echo "== host unit tests"
ctest --test-dir build/host --output-on-failure --timeout 120 -j "$(nproc)" 2>&1 | tee "$log/host.txt"
count "$log/host.txt"

echo "== Wine"
# shellcheck source=wine-env.sh
source scripts/wine-env.sh || { echo "run-tests: Wine could not be set up" >&2; echo "$passed passed, $((failed + 1)) failed"; exit 1; }
acp=$("$WINE" build/win32-tests/acp_check.exe 2>/dev/null | tr -d '\r')
if [ "$acp" != 932 ]; then
  echo "run-tests: Wine reports ANSI code page '$acp', not 932: the ja_JP.UTF-8 locale is missing or broken" >&2
  echo "$passed passed, $((failed + 1)) failed"
  exit 1
fi
echo "Wine $("$WINE" --version 2>/dev/null), $WINEARCH prefix, code page $acp"

echo "== unit tests under Wine"
ctest --test-dir build/win32-tests --output-on-failure --timeout 300 -j 2 2>&1 | tee "$log/wine.txt"
count "$log/wine.txt"

if [ -x tests/e2e/run.sh ]; then
  echo "== end-to-end tests under Wine"
  tests/e2e/run.sh 2>&1 | tee "$log/e2e.txt"
  count "$log/e2e.txt"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
