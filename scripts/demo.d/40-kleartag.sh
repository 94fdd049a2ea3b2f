#!/usr/bin/env bash
# kleartag on the bundled cohort sample: the copy with clause-bracket cohorts.
set -euo pipefail
work="$TOOLSET_DEMO/kleartag"
mkdir -p "$work"
cp "$TOOLSET_TOP/data/sample/kohorttekst.txt" "$work/"
cd "$work"

echo
echo "=== kleartag: clause brackets for data/sample/kohorttekst.txt ==="
"$TOOLSET_BUILD/bin/kleartag" -c kohorttekst.txt
echo "kleartag -c kohorttekst.txt: exit status $?, wrote kohorttekst.sul ($(wc -c < kohorttekst.sul) bytes, CR LF lines)"
echo "The copy, shown in UTF-8 ('+' a bracket cohort inserted, '-' a line dropped):"
to_utf8() { iconv -f WINDOWS-1257 -t UTF-8 "$1" | tr -d '\r'; }
diff --unchanged-line-format='  %L' --old-line-format='- %L' --new-line-format='+ %L' \
  <(to_utf8 kohorttekst.txt) <(to_utf8 kohorttekst.sul) || true

echo
echo "kleartag without arguments (exit status 1):"
"$TOOLSET_BUILD/bin/kleartag" || echo "(exit status $?)"
echo "kleartag on a missing file:"
"$TOOLSET_BUILD/bin/kleartag" puudub.txt || echo "(exit status $?)"
