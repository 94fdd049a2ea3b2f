#!/usr/bin/env bash
# hollowlib: the library that is only loaded and unloaded.
set -euo pipefail
lib="$TOOLSET_BUILD/lib/libhollowlib.so"

echo
echo "=== hollowlib: load and unload ==="
echo "Functions libhollowlib.so exports (nm -D --defined-only; none expected):"
listing="$(nm -D --defined-only "$lib")"
if [ -z "$listing" ]; then echo "  (none)"; else echo "$listing"; fi
if [ -x "$TOOLSET_BUILD/bin/host" ]; then
  echo "Loading and unloading it through the host (host hollowlib):"
  "$TOOLSET_BUILD/bin/host" hollowlib
else
  echo "(build/bin/host is not built, so the load and unload are not shown)"
fi
