#!/usr/bin/env bash
# sanvik through the host tool: the start-up log ("?"), sample words in each
# output form, a cut answer. The library reads its data from a copy of
# data/sample (it may write sorted files into its data folder).
set -euo pipefail
source "$(dirname "$0")/sanvik-demo.bash" sanvik-data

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

infl=(kaladega koolidesse raamatuid elasid kirjutatakse läks mehe meesi kätte tibud)
echo
echo "--- inflection: irregular forms (form.exc, form2.exc) first, then the ending table"
echo "    (form-tab) with lemmas from the Stems stand-in and types from the kindscan stand-in"
for form in 1 2 3 4; do
  echo
  echo "host sanvik --form $((form - 1))   (output form $form): ${infl[*]}"
  printf '%s\n' "${infl[@]}" | run --form $((form - 1)) | indent
done
echo
echo "host sanvik --dictionary 1: only (lemma, type) pairs of lemma.dic pass; \"kala 22_S\" is"
echo "deleted by kasutaja.dic, \"tibu\" is in no dictionary, so the guess pass answers it ('?')"
printf '%s\n' kala tibud elasid | run --dictionary 1 | indent
echo
echo "host sanvik --types: the type strings of the kindscan stand-in (tyybituvastus)"
printf '%s\n' kala kool elama tundmatu | run --types | indent
echo
echo "the sorted exception file the library wrote into its data folder at the first load:"
head -n 3 "$data/form.srt" | iconv -f WINDOWS-1257 -t UTF-8 | tr -d '\r' | indent

echo
echo "host sanvik --size 12: each answer cut to 11 bytes and a NUL"
printf '%s\n' Tühisõna | run --size 12 | indent

echo
echo "host sanvik: numbers, ranges, ordinals and Roman numerals (no number: 12.5, xiv)"
printf '%s\n' 12 3-4 12. 1990. XIV MIX 12.5 xiv | run | indent

echo
echo "host sanvik: words with the clitic \"gi\"/\"ki\" (analysed with it and without it, marked '^')"
printf '%s\n' kalagi kasski | run | indent

echo
echo "host sanvik, input \"?\": the lemma dictionary's lines of the start-up log"
printf '?\n' | run | grep -E 'lemma\.dic|pakin lahti|kasutaja\.dic' | indent

echo
echo "host sanvik --dictionary 1: only (lemma, type) pairs of the lemma dictionary pass;"
echo "kasutaja.dic deletes \"kala 22_S\", so kala is no longer analysed as type 22"
printf '%s\n' kala kalagi kassile | run --dictionary 1 | indent
