#!/bin/bash
# Runs one GoogleTest case as an unprivileged user when run as root, since root may write
# anywhere and the case skips itself then; as any other user it runs the case directly.
# usage: as_unprivileged.sh TEST-PROGRAM GTEST-FILTER
set -u
exe=$1 filter=$2
if [ "$(id -u)" != 0 ]; then exec "$exe" --gtest_filter="$filter"; fi
user=nobody
# ctest counts exit 77 as skipped (SKIP_RETURN_CODE), so a machine that cannot drop root
# shows the case as not run, not as passed.
if ! id "$user" >/dev/null 2>&1 || ! command -v runuser >/dev/null || ! runuser -u "$user" -- true 2>/dev/null; then
  echo "skipped: as root this case needs the user $user and runuser to drop root, and this machine has not both"
  exit 77
fi
# A copy the user can run, in a folder it may write, away from root's own folders.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 1777 "$tmp"
cp "$exe" "$tmp/case"
chmod 755 "$tmp/case"
out=$(cd "$tmp" && runuser -u "$user" -- env -u LSAN_OPTIONS HOME="$tmp" TMPDIR="$tmp" ./case --gtest_filter="$filter" 2>&1)
rc=$?
echo "$out"
[ $rc = 0 ] || exit $rc
if echo "$out" | grep -q '^\[  SKIPPED \]'; then echo "skipped as $user too"; exit 1; fi
echo "$out" | grep -q '^\[  PASSED  \] 1 test' || { echo "the case did not run"; exit 1; }
