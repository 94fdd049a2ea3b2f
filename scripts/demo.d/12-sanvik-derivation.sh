#!/usr/bin/env bash
# sanvik's derivation through the host tool: derived words by rule (der-tab)
# and by exception (der.exc) in output forms 1 and 4, an inflected derived
# form, derivation off, a derived word the dictionary check refuses, and the
# sorted exception file "der.srt" the library wrote. The library reads its
# data from a copy of data/sample (it writes the sorted files into it).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/sanvik-data.bash" sanvik-derivation-data

echo
echo "=== sanvik: derivation (data folder: EST_MORPHO_DATA=$data) ==="
echo "Each lemma that inflection finds is looked up in the derivation exceptions (der.exc),"
echo "then split into a base and a suffix for the rules (der-tab). A derivation line:"
echo "  \"lemma %base  )label  <base lemma ;base type"
echo
echo "host sanvik, input \"?\" at the first load: no der.srt yet, so der.exc is read and der.srt"
echo "written (start-up log from der.srt to der-tab.; the form exceptions load in between)"
printf '?\n' | run | sed -n '/der\.srt/,/der-tab/p' | indent
echo
echo "host sanvik (output form 1): kirjutaja is derived from kirjutama by the rule for -ja"
printf '%s\n' kirjutaja | run | indent
echo
echo "host sanvik --form 3 (output form 4): no derivation lines; '=' marks the end of the base"
printf '%s\n' kirjutaja | run --form 3 | indent
echo
echo "host sanvik: an inflected derived form"
printf '%s\n' kirjutajale | run | indent

words=(õpetaja lugemine õpetus majake majakene inimlik puine õpilane)
echo
echo "host sanvik: -ja, -mine, -us (the base õpet gets the tail a: õpeta), -ke and -kene (the rule"
echo "for -kene takes the list of -ke by \"=ke,ke\"); inimlik, puine, õpilane from der.exc"
echo "(inimlik's row is flagged '*': no rule is tried for it)"
printf '%s\n' "${words[@]}" | run | indent
echo
echo "host sanvik --derivation 0: derivation off"
printf '%s\n' kirjutajale | run --derivation 0 | indent
echo
echo "host sanvik --dictionary 1: majakene is not in lemma.dic, so its analysis is refused; it is"
echo "written all the same, marked '?', before its derivation (the base maja is in lemma.dic)"
printf '%s\n' majakene | run --dictionary 1 | indent
echo
echo "the sorted derivation exceptions the library wrote beside der.exc at its first load:"
iconv -f WINDOWS-1257 -t UTF-8 "$data/der.srt" | tr -d '\r' | indent
