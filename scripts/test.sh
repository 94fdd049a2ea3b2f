#!/usr/bin/env bash
# Builds and runs every test twice: a normal build in build/, and a build
# with AddressSanitizer and UndefinedBehaviorSanitizer (errors fatal) in
# build-asan/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
bash scripts/setup.sh
jobs="$(nproc 2>/dev/null || echo 2)"

echo "== normal build"
bash scripts/build.sh build -DTOOLSET_TESTS=ON
(cd build && ctest --no-tests=error --output-on-failure -j "$jobs")

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
bash scripts/build.sh build-asan -DTOOLSET_TESTS=ON -DTOOLSET_SANITIZE=ON
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --no-tests=error --output-on-failure -j "$jobs")
