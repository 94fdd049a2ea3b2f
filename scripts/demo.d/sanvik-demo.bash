# Sourced by sanvik's demo parts (not run by demo.sh itself):
#   source "$(dirname "$0")/sanvik-demo.bash" FOLDER
# gives the part its own copy of data/sample in $TOOLSET_DEMO/FOLDER as the
# library's data folder ($data; the library may write sorted files into it),
# `run` to drive the host, and `indent`.
data="$TOOLSET_DEMO/$1"
rm -rf "$data"
cp -r "$TOOLSET_TOP/data/sample" "$data"
export EST_MORPHO_DATA="$data"
host="$TOOLSET_BUILD/bin/host"
# Input and output are Windows-1257; the terminal gets UTF-8 without CRs.
run() { iconv -f UTF-8 -t WINDOWS-1257 | "$host" sanvik "$@" | iconv -f WINDOWS-1257 -t UTF-8 | tr -d '\r'; }
indent() { sed 's/^/  /'; }
