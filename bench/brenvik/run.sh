#!/usr/bin/env bash
# End-to-end speed of brenvik: MB of source text per second.
#
#   bench/brenvik/run.sh [BUILD_DIR] [MEGABYTES]
#
# BUILD_DIR defaults to build/ (brenvik and libtorvelone.so must be built
# there); MEGABYTES, the size of the generated source text, defaults to 8.
# The text is the bundled sample text (data/sample/tekst_ela.txt) repeated,
# analysed with the bundled pronunciation table in a scratch working folder
# under /tmp, removed afterwards. Best of three runs. Target: 5 MB/s or more.
# The word rewriting alone: BUILD_DIR/bin/brenvik_word_bench (configure with
# -DTOOLSET_BENCH=ON). A text that is one long line, with peak memory:
# long_line.sh beside it.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
megabytes="${2:-8}"
brenvik="$build/bin/brenvik"
[ -x "$brenvik" ] || { echo "no $brenvik: build brenvik first" >&2; exit 1; }

work="$(mktemp -d /tmp/brenvik-bench-XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/analyysi_vahetulemused"
source_text="$work/analyysi_vahetulemused/suur_ela.txt"
target=$((megabytes * 1000000))
: > "$source_text"
while [ "$(stat -c %s "$source_text")" -lt 100000 ]; do
  cat "$top/data/sample/tekst_ela.txt" >> "$source_text"
done
block="$work/block.txt"
mv "$source_text" "$block"
while [ "$(stat -c %s "$source_text" 2>/dev/null || echo 0)" -lt "$target" ]; do
  cat "$block" >> "$source_text"
done
bytes="$(stat -c %s "$source_text")"

best=""
for _ in 1 2 3; do
  start="$(date +%s%N)"
  (cd "$work" && "$brenvik" data suur > /dev/null) || true
  end="$(date +%s%N)"
  ns=$((end - start))
  if [ -z "$best" ] || [ "$ns" -lt "$best" ]; then best="$ns"; fi
done
[ -s "$work/analyysi_vahetulemused/suur_hld.txt" ] || { echo "brenvik wrote no merged list" >&2; exit 1; }
lines="$(wc -l < "$work/analyysi_vahetulemused/suur_hld.txt")"
awk -v b="$bytes" -v ns="$best" -v l="$lines" 'BEGIN {
  s = ns / 1e9
  printf "brenvik end to end: %.1f MB of source text in %.3f s (best of 3): %.1f MB/s, %d list lines\n", b / 1e6, s, b / 1e6 / s, l
}'
