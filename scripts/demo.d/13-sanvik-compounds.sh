#!/usr/bin/env bash
# sanvik's compounds through the host tool: real compounds in output form 1
# (after their header line) and in form 4, a particle verb, a boundary the
# rule files refuse and one they allow, and the end of the start-up log with
# the short tails and the rule files. Works on its own copy of data/sample.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/sanvik-data.bash" sanvik-compounds-data

words=(majauks raamatukogus koolimaja raudteejaam äraläinud)
echo
echo "=== sanvik: compounds (first parts from osised.ls, tails analysed as inflected words) ==="
echo "host sanvik   (output form 1): ${words[*]}"
echo "the lines of the compound splits follow a header line \"# ---------- \"; a particle verb"
echo "(yh_verb.ls) passes only in a form whose code begins with '4', with '_' before its lemma"
printf '%s\n' "${words[@]}" | run | indent

echo
echo "host sanvik --form 3   (output form 4, no header line): ${words[*]}"
printf '%s\n' "${words[@]}" | run --form 3 | indent

echo
echo "host sanvik: boundary rules; \"^maja_ka\" in reeglid.ls forbids maja|kale (majakale is a form"
echo "of majakas, lighthouse), \"^maja=kass\" in kompo.ls allows maja|kass all the same"
printf '%s\n' majakale majakass | run | indent

echo
echo "host sanvik --compounds 0: no compound step"
printf '%s\n' majauks | run --compounds 0 | indent

echo
echo "host sanvik, input \"?\": the end of the start-up log (fonoer.ls with its count, then the"
echo "three rule files)"
printf '?\n' | run | tail -n 5 | indent
