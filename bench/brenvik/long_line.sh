#!/usr/bin/env bash
# Time and peak memory of brenvik on a source text that is one long line.
#
#   bench/brenvik/long_line.sh [BUILD_DIR] [MEGABYTES]...
#
# BUILD_DIR defaults to build/ (brenvik and libtorvelone.so must be built
# there); MEGABYTES, the sizes of the texts, default to 10 and 40. Each text
# is the bundled sample text (data/sample/tekst_ela.txt) with its line ends
# turned into blanks, repeated to the size, without a line end: text
# exported without line ends, all ordinary words. It is analysed with the
# bundled pronunciation table in a scratch working folder under /tmp,
# removed afterwards. Seconds: best of three runs; peak memory: the largest
# "Maximum resident set size" of /usr/bin/time -v over them. Target for
# 10 MB: at most 32 MiB of peak memory, and at most twice the time brenvik
# took when it read every line in pieces of 1,023 characters (and cut words
# at them): 0.5 to 0.75 s on the machines measured so far.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
shift || true
sizes=("$@")
[ "${#sizes[@]}" -gt 0 ] || sizes=(10 40)
brenvik="$build/bin/brenvik"
[ -x "$brenvik" ] || { echo "no $brenvik: build brenvik first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "no /usr/bin/time (GNU time) for the peak memory" >&2; exit 1; }

work="$(mktemp -d /tmp/brenvik-long-line-XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/analyysi_vahetulemused"

# About 100 KB of the sample as one line, ending in a blank so that copies
# join as separate words.
block="$work/block.txt"
: > "$block"
while [ "$(stat -c %s "$block")" -lt 100000 ]; do
  tr -d '\r' < "$top/data/sample/tekst_ela.txt" | tr '\n' ' ' >> "$block"
done

for megabytes in "${sizes[@]}"; do
  source_text="$work/analyysi_vahetulemused/pikk_ela.txt"
  target=$((megabytes * 1000000))
  : > "$source_text"
  while [ "$(stat -c %s "$source_text")" -lt "$target" ]; do cat "$block" >> "$source_text"; done
  bytes="$(stat -c %s "$source_text")"
  lines="$(wc -l < "$source_text")"
  [ "$lines" -eq 0 ] || { echo "the generated text has line ends" >&2; exit 1; }

  best=""
  peak_kb=0
  for _ in 1 2 3; do
    rm -f "$work/analyysi_vahetulemused/pikk_hl.txt" "$work/analyysi_vahetulemused/pikk_hld.txt"
    start="$(date +%s%N)"
    code=0
    (cd "$work" && /usr/bin/time -v -o "$work/time.txt" "$brenvik" data pikk > "$work/out.txt") ||
      code=$?
    end="$(date +%s%N)"
    [ "$code" -eq 1 ] || { echo "brenvik ended with $code: $(cat "$work/out.txt")" >&2; exit 1; }
    ns=$((end - start))
    if [ -z "$best" ] || [ "$ns" -lt "$best" ]; then best="$ns"; fi
    kb="$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$work/time.txt")"
    [ "$kb" -gt "$peak_kb" ] && peak_kb="$kb"
  done
  [ -s "$work/analyysi_vahetulemused/pikk_hld.txt" ] ||
    { echo "brenvik wrote no merged list" >&2; exit 1; }
  list_lines="$(wc -l < "$work/analyysi_vahetulemused/pikk_hld.txt")"
  awk -v b="$bytes" -v ns="$best" -v kb="$peak_kb" -v l="$list_lines" 'BEGIN {
    printf "brenvik on one line of %.1f MB: %.3f s (best of 3), peak memory %.1f MiB, %d merged list lines\n",
           b / 1e6, ns / 1e9, kb / 1024, l
  }'
done
