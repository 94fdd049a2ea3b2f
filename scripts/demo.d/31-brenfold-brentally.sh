#!/usr/bin/env bash
# brenfold and brentally on the sample text that brenvik analysed in
# 30-brenvik.sh: the sentence files, then the frequency reports.
set -euo pipefail
work="$TOOLSET_DEMO/pipeline"
text=tekst
to_utf8() { iconv -f WINDOWS-1257 -t UTF-8 "$1" | tr -d '\r'; }

echo
echo "=== brenfold and brentally: sentence files and frequency reports for data/sample/${text}_ela.txt ==="
if [ ! -s "$work/analyysi_vahetulemused/${text}_hld.txt" ]; then
  # The brenvik part did not leave its list: make it here.
  mkdir -p "$work/analyysi_vahetulemused"
  cp "$TOOLSET_TOP/data/sample/${text}_ela.txt" "$work/analyysi_vahetulemused/"
  (cd "$work" && "$TOOLSET_BUILD/bin/brenvik" "$TOOLSET_TOP/data/sample" "$text" >/dev/null) || true
fi
cd "$work"

echo "brenfold $text (standard input is not a terminal, so a first-letter mismatch does not wait):"
status=0
"$TOOLSET_BUILD/bin/brenfold" "$text" < /dev/null || status=$?
echo "(exit status $status)"
echo "Sentence files written:"
ls analyysi_vahetulemused/ | grep "^${text}_h[0-9]*\.txt$" | sed 's/^/  /'
echo "The first one, analyysi_vahetulemused/${text}_h00001.txt, in UTF-8 (the sentence, then per phoneme:"
echo "previous, current, next, stress, phrase position, position in syllable, syllable, word in phrase, word in sentence):"
to_utf8 "analyysi_vahetulemused/${text}_h00001.txt" | sed 's/^/  /'

echo
echo "brentally $text:"
status=0
"$TOOLSET_BUILD/bin/brentally" "$text" || status=$?
echo "(exit status $status; reports ../${text}_analyysi_tulem.txt and ../${text}_analyysi_tulem.csv)"
echo "Head of the text report, in UTF-8:"
to_utf8 "../${text}_analyysi_tulem.txt" | sed -n 1,40p | sed 's/^/  /'
echo "  ..."
echo "Its length lists:"
to_utf8 "../${text}_analyysi_tulem.txt" | sed -n '/^SILBID/,/^DIFOONIDE/p' | sed '$d' | sed 's/^/  /'
