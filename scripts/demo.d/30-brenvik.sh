#!/usr/bin/env bash
# brenvik on the sample text: the source text through the torvelone stand-in
# and its pronunciation table into the phonetic word list. The files stay in
# $TOOLSET_DEMO/pipeline for the brenfold and brentally part.
set -euo pipefail
work="$TOOLSET_DEMO/pipeline"
text=tekst
to_utf8() { iconv -f WINDOWS-1257 -t UTF-8 "$1" | tr -d '\r'; }

echo
echo "=== brenvik: phonetic word list of data/sample/${text}_ela.txt ==="
mkdir -p "$work/analyysi_vahetulemused"
cp "$TOOLSET_TOP/data/sample/${text}_ela.txt" "$work/analyysi_vahetulemused/"
cd "$work"
echo "Source text (one sentence a line), in UTF-8:"
to_utf8 "analyysi_vahetulemused/${text}_ela.txt" | sed 's/^/  /'
echo "brenvik DATADIR $text (pronunciation table: data/sample/torvelone.tab):"
status=0
"$TOOLSET_BUILD/bin/brenvik" "$TOOLSET_TOP/data/sample" "$text" || status=$?
echo "(exit status $status: 1 after a completed merge)"
echo "Merged phonetic list analyysi_vahetulemused/${text}_hld.txt, one line per word part or"
echo "punctuation marker, shown here a sentence a row ('%' primary stress, '\"' secondary,"
echo "'\$' syllable boundary, ':' after the overlong sound, capitals palatalised, 4 = ng, 5 = sh):"
to_utf8 "analyysi_vahetulemused/${text}_hld.txt" | paste -sd' ' | sed 's/<[.?!]> /&\n/g' | sed 's/^/  /'
echo "Lines in the phonetic list: $(wc -l < "analyysi_vahetulemused/${text}_hl.txt"), in the merged list: $(wc -l < "analyysi_vahetulemused/${text}_hld.txt")"
