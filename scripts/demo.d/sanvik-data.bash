# Sourced by the sanvik parts of the demo (not a part itself): a fresh copy of
# data/sample as the library's data folder, named by the first argument under
# $TOOLSET_DEMO (the library writes its sorted files into it), and the
# helpers `run` (the host on sanvik, with its options) and `indent`.
data="$TOOLSET_DEMO/$1"
rm -rf "$data"
cp -r "$TOOLSET_TOP/data/sample" "$data"
export EST_MORPHO_DATA="$data"
host="$TOOLSET_BUILD/bin/host"
# Input and output are Windows-1257; the terminal gets UTF-8 without CRs.
run() { iconv -f UTF-8 -t WINDOWS-1257 | "$host" sanvik "$@" | iconv -f WINDOWS-1257 -t UTF-8 | tr -d '\r'; }
indent() { sed 's/^/  /'; }
