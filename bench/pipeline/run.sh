#!/usr/bin/env bash
# Speed and memory of the transcription pipeline on a long text.
#
#   bench/pipeline/run.sh [BUILD_DIR] [SENTENCES]
#
# BUILD_DIR defaults to build/ (brenfold and brentally must be built there);
# SENTENCES, the length of the generated text, defaults to 100000 (at most
# 99999 sentence files are allowed, so the default text is cut to 99999
# sentences; see below). The text is the bundled sample text
# data/sample/tekst_ela.txt repeated line by line, one sentence per line, in
# a scratch working folder under /tmp that is removed afterwards. When
# brenvik is built, it writes the merged phonetic list of that text;
# otherwise the list is generated directly, one word line per word. Then
# brenfold and brentally run on it. The script prints, for each program, the
# wall time, sentences per second and peak resident memory (from
# /usr/bin/time).
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
sentences="${2:-100000}"
for program in brenfold brentally; do
  [ -x "$build/bin/$program" ] || { echo "no $build/bin/$program: build it first" >&2; exit 1; }
done
# A text may have at most 99,999 sentence files.
if [ "$sentences" -gt 99999 ]; then sentences=99999; fi

scratch="$(mktemp -d /tmp/pipeline-bench-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
work="$scratch/work"
mkdir -p "$work/analyysi_vahetulemused"
folder="$work/analyysi_vahetulemused"

# The sample lines over and over, CR LF kept as in the sample.
sample="$top/data/sample/tekst_ela.txt"
awk -v n="$sentences" 'BEGIN { RS = "\n" } { lines[NR] = $0 } END {
  for (i = 0; i < n; i++) print lines[i % NR + 1] }' "$sample" > "$folder/bench_ela.txt"

# run NAME STATUS COMMAND...: runs in the working folder, expects exit
# status STATUS (brenvik ends with 1 after a complete run), prints one
# result line.
run() {
  local name="$1" expected="$2"; shift 2
  local stats="$scratch/time.txt" status=0
  (cd "$work" && /usr/bin/time -f "%e %M" -o "$stats" "$@" < /dev/null > "$scratch/$name.out") ||
    status=$?
  if [ "$status" != "$expected" ]; then
    echo "$name failed (exit status $status):" >&2; cat "$scratch/$name.out" >&2; exit 1
  fi
  read -r seconds kilobytes < <(tail -n 1 "$stats")
  awk -v name="$name" -v s="$seconds" -v kb="$kilobytes" -v n="$sentences" 'BEGIN {
    rate = s > 0 ? sprintf("%.0f", n / s) : "(too fast to time)"
    printf "%-10s %8.2f s  %10s sentences/s  peak memory %6.1f MB\n", name, s, rate, kb / 1024 }'
}

echo "Pipeline on a generated text of $sentences sentences ($(wc -c < "$folder/bench_ela.txt") bytes)"
if [ -x "$build/bin/brenvik" ]; then
  run brenvik 1 "$build/bin/brenvik" "$top/data/sample" bench
else
  echo "(brenvik is not built: the merged phonetic list is generated directly)"
  # Every word as one stress-marked word line, every end of sentence a
  # marker line.
  tr -d '\r' < "$folder/bench_ela.txt" | awk '{
    n = split(tolower($0), words, /[^a-z]+/)
    for (i = 1; i <= n; i++) if (words[i] != "") printf "%%%s\r\n", words[i]
    printf "<.>\r\n" }' > "$folder/bench_hld.txt"
fi
run brenfold 0 "$build/bin/brenfold" bench
files="$(find "$folder" -name 'bench_h[0-9]*.txt' | wc -l)"
run brentally 0 "$build/bin/brentally" bench
echo "($files sentence files; brentally: $(tail -n 1 "$scratch/brentally.out"))"
