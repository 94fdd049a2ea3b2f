#!/usr/bin/env bash
# Runs each case of long_answers_bench in a process of its own, so that each
# peak memory figure is that case's own: bench/inflection/long_answers.sh [BUILD]
# (BUILD: a build tree configured with -DTOOLSET_BENCH=ON; default build-bench).
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$top/build-bench}"
program="$build/bin/long_answers_bench"
[ -x "$program" ] || cmake --build "$build" --target long_answers_bench >/dev/null
for case in HyphenatedWords DerivationReferences FormTableReferences CompoundOfReferences \
            LoadRowAlone LoadReferencedRow EmptyItemsLongWord UnproductiveRepeats \
            UnproductiveDerivations AlternatingRepeats DistinctUnproductive; do
  "$program" --benchmark_filter="^BM_${case}/" --benchmark_format=console 2>/dev/null \
    | grep "BM_${case}" || echo "BM_${case}: failed"
done
