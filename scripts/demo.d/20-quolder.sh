#!/usr/bin/env bash
# quolder through the host tool: sample words marked by `stress` and by
# `stress_with_rule`, in a working directory that holds copies of the
# library's data files (it reads them from there while it loads).
set -euo pipefail
work="$TOOLSET_DEMO/quolder"
mkdir -p "$work"
cp "$TOOLSET_TOP/data/sample/chars.ini" "$TOOLSET_TOP/data/sample/quolda.rul" \
  "$TOOLSET_TOP/data/sample/quolda.era" "$work/"
cd "$work"
export NETKINDSCAN_TABLE="$TOOLSET_TOP/data/sample/netkindscan.tab"
host="$TOOLSET_BUILD/bin/host"
# Input and output are Windows-1257; the terminal gets UTF-8.
run() { iconv -f UTF-8 -t WINDOWS-1257 | "$host" quolder "$@" | iconv -f WINDOWS-1257 -t UTF-8 | tr -d '\r'; }

echo
echo "=== quolder: stress and quantity marks (' stress, \` overlong) ==="
echo "host quolder (stress: the marked forms; types from netkindscan.tab):"
words=(kala ema raadio kool sepp idee laulma kirjutama õppima nimi telefon tundmatu)
printf '%s\n' "${words[@]}" | run | paste <(printf '  %s\n' "${words[@]}") - | sed 's/\t/  ->  /'

echo
echo "host quolder --rule (stress_with_rule: forms, types shown, exception E: and rule R: trace):"
printf '%s\n' kala 'kala 22_S' kolleeg laulma nimi 'ideaal 02' tundmatu | run --rule |
  awk 'NR > 1 && !/^[ER]: / { print "" } { print "  " $0 }'

echo
echo "Without quolda.rul the library starts disabled and answers \"#\":"
mkdir -p "$work/no-rules"
cp "$work/chars.ini" "$work/no-rules/"
(cd "$work/no-rules" && printf 'kala\n' | run --rule 2>&1 | sed 's/^/  /')
