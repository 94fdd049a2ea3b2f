#!/usr/bin/env bash
# Throughput and memory of kleartag on a large cohort file.
#
#   bench/kleartag/run.sh [BUILD_DIR] [MEGABYTES]
#
# BUILD_DIR defaults to build/ (kleartag must be built there); MEGABYTES, the
# size of the generated file, defaults to 120. The file is the bundled cohort
# sample repeated, written to a scratch folder under /tmp and removed
# afterwards. kleartag and cat run on the same file in the same run (best of
# three each, after a warm-up read); the script prints both throughputs,
# their ratio and kleartag's peak resident memory. Target: 100 MB/s or more,
# with memory flat whatever the file size.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
megabytes="${2:-120}"
kleartag="$build/bin/kleartag"
[ -x "$kleartag" ] || { echo "no $kleartag: build kleartag first" >&2; exit 1; }

work="$(mktemp -d /tmp/kleartag-bench-XXXXXX)"
trap 'rm -rf "$work"' EXIT

# About 1 MB of cohort text, then as many copies as asked for.
sample="$top/data/sample/kohorttekst.txt"
chunk="$work/chunk.txt"
: > "$chunk"
while [ "$(stat -c %s "$chunk")" -lt 1000000 ]; do cat "$sample" >> "$chunk"; done
big="$work/kohort.txt"
for _ in $(seq "$megabytes"); do cat "$chunk"; done > "$big"
bytes="$(stat -c %s "$big")"

now() { date +%s.%N; }
# best_of3 COMMAND...: the shortest wall time of three runs, in seconds.
best_of3() {
  local best="" start end t
  for _ in 1 2 3; do
    start="$(now)"; "$@"; end="$(now)"
    t="$(echo "$end - $start" | bc -l)"
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best="$t"; fi
  done
  echo "$best"
}
run_cat() { cat "$big" > "$work/kohort.cat"; }
run_kleartag() { (cd "$work" && "$kleartag" kohort.txt); }

cat "$big" > /dev/null  # warm the page cache
cat_s="$(best_of3 run_cat)"
kleartag_s="$(best_of3 run_kleartag)"
rm -f "$work/kohort.cat"

# Peak resident memory of one more run.
if [ -x /usr/bin/time ]; then
  /usr/bin/time -v -o "$work/time.txt" "$kleartag" "$big" > /dev/null
  peak_kb="$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$work/time.txt")"
else
  (cd "$work" && "$kleartag" kohort.txt) & pid=$!
  peak_kb=0
  while kill -0 "$pid" 2>/dev/null; do
    kb="$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status" 2>/dev/null || true)"
    [ -n "$kb" ] && [ "$kb" -gt "$peak_kb" ] && peak_kb="$kb"
    sleep 0.05
  done
  wait "$pid"
fi

mb() { echo "scale=1; $bytes / 1000000 / $1" | bc -l; }
printf 'file:      %d bytes (%s MB) of cohort text\n' "$bytes" "$(echo "scale=1; $bytes / 1000000" | bc -l)"
printf 'cat:       %.3f s  %s MB/s\n' "$cat_s" "$(mb "$cat_s")"
printf 'kleartag:  %.3f s  %s MB/s\n' "$kleartag_s" "$(mb "$kleartag_s")"
printf 'ratio:     kleartag takes %.2f times as long as cat\n' "$(echo "$kleartag_s / $cat_s" | bc -l)"
printf 'peak RSS:  %s kB (kleartag)\n' "$peak_kb"
