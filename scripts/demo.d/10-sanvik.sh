#!/usr/bin/env bash
# sanvik through the host tool: the start-up log ("?"), sample words in each
# output form, a cut answer. The library reads its data from a copy of
# data/sample (it may write sorted files into its data folder).
set -euo pipefail
data="$TOOLSET_DEMO/sanvik-data"
rm -rf "$data"
cp -r "$TOOLSET_TOP/data/sample" "$data"
export EST_MORPHO_DATA="$data"
host="$TOOLSET_BUILD/bin/host"
# Input and output are Windows-1257; the terminal gets UTF-8 without CRs.
run() { iconv -f UTF-8 -t WINDOWS-1257 | "$host" sanvik "$@" | iconv -f WINDOWS-1257 -t UTF-8 | tr -d '\r'; }
indent() { sed 's/^/  /'; }

echo
echo "=== sanvik: morphological analysis (data folder: EST_MORPHO_DATA=$data) ==="
echo "host sanvik, input \"?\" before the first word: the start-up log"
printf '?\n' | run | indent

words=(kala kassile lugesime Tallinnas Tühisõna)
for form in 1 2 3 4; do
  echo
  echo "host sanvik --form $((form - 1))   (output form $form): ${words[*]}"
  printf '%s\n' "${words[@]}" | run --form $((form - 1)) | indent
done

echo
echo "host sanvik --size 12: each answer cut to 11 bytes and a NUL"
printf '%s\n' Tühisõna | run --size 12 | indent
