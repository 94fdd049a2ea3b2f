#!/usr/bin/env bash
# sanvik's word lists through the host tool: endings after an apostrophe or
# a hyphen (yla-tab), indeclinables (indekl.ls) with and without a clitic,
# entries marked " >" that are analysed further, and the lists' lines of the
# start-up log. Works on its own copy of data/sample.
set -euo pipefail
source "$(dirname "$0")/sanvik-demo.bash" sanvik-lists-data

echo
echo "=== sanvik: word lists, apostrophes, hyphens and indeclinables ==="
echo "host sanvik, input \"?\": the word lists' lines of the start-up log (osised.ls: first"
echo "components; osad.ls: restriction rows after splitting)"
printf '?\n' | run | grep -E 'osised|tervik|indekl|osad|yh_verb|max 10000|komponente' | indent

echo
echo "host sanvik: an ending after the last apostrophe or hyphen, looked up in yla-tab (type xx_Q);"
echo "a clitic after it is taken off and marked '^'"
printf '%s\n' "Tallinn'a" "Bordeaux'sse" "SMS'igi" SMS-iga SMS-ki | run | indent

echo
echo "host sanvik: indeclinables from indekl.ls; with the clitic \"-ki\"/\"-gi\" taken off (alleski,"
echo "kuski); a conjunction takes no clitic (kuigi is an entry of its own, kui^ is refused)"
printf '%s\n' ja väga üleeile alleski kuski kuigi | run | indent

echo
echo "host sanvik: entries marked \" >\" write their line and the word is analysed further"
printf '%s\n' hommikul nii-öelda | run | indent

echo
echo "host sanvik --form 3   (output form 4): an adposition and adverb gives one line per letter"
printf '%s\n' üle kuski | run --form 3 | indent
